#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of a room's tournament (`APIGetRoomTournament`).
namespace Quillamor::API::RoomTournamentReply {

struct RankList {
    std::string profileImg;
    std::string rank;
    std::string fbId;
    std::string self;  // "true" on the player's own row
    std::string playerId;
    std::string winAmount;
    std::string nickName;

    void Read(quill::data::JsonReader& reader);
};

// A room's tournament: its ranking, pot and dates (server date-time texts). The realtime channel
// fills the same record.
class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::vector<RankList> rankList;
    std::string sysdate;
    std::string endDate;
    std::string startDate;
    std::string rewardEndDateTour;
    std::string totalJackpot;
    std::string success;
    std::string totalPlayer;

    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::RoomTournamentReply
