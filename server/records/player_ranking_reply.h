#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"
#include "server/records/user_profile_data.h"

// The rankings (`APIPostPlayerRanking`): the weekly top five and ranking, the friends ranking, the
// player's own rows and the weekly mega jackpot.
namespace Quillamor::API::PlayerRankingReply {

class RankInfo : public UserProfileData {
public:
    std::string totalGainAmount;  // the winnings ranked, a decimal
    std::string rank;
    std::string megaJackpot;
    void Read(quill::data::JsonReader& reader);
};

class MegaJackpotInfo {
public:
    std::string megaJackpotAmt;
    std::vector<std::string> megaJackpotDivide;  // the pot's share per rank
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::vector<RankInfo> top5Rank;
    std::optional<MegaJackpotInfo> megaJackpot;  // absent when the reply has none
    std::vector<RankInfo> friendRank;
    RankInfo selfFriendRank;
    std::vector<RankInfo> weekRank;
    RankInfo selfWeekRank;
    std::string weekRankDate;
    std::string success;
    std::string sysdate;
    std::string endDate;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::PlayerRankingReply
