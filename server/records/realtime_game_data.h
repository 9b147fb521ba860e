#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/records/room_theme_jackpot_reply.h"
#include "server/records/room_tournament_reply.h"

// A room's live data as the realtime channel pushes it ("GetGameData"): the room it is for and
// the server's clock, with the room's theme jackpots and tournament read into the records the
// REST replies of the room fill.
namespace Quillamor::API::RealtimeGameData {

class ResponseData {
public:
    std::string roomId;
    std::string sysdate;
    RoomThemeJackpotReply::ResponseData roomJackpot;  // from "roomJackpotDetail"; `endDate` its "endDateJackpot"
    RoomTournamentReply::ResponseData roomTour;       // from "roomTourDetail"

    // Both records get `sysdate`; members that are missing stay empty.
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::RealtimeGameData
