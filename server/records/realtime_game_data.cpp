#include "server/records/realtime_game_data.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::RealtimeGameData {
namespace {

void ReadRoomJackpot(quill::data::JsonReader& detail, RoomThemeJackpotReply::ResponseData& jackpot) {
    jackpot.Read(detail);
    detail.ReadText("endDateJackpot", jackpot.endDate);
}

void ReadRoomTour(quill::data::JsonReader& detail, RoomTournamentReply::ResponseData& tour) {
    detail.ReadObject("roomTour", tour, [](quill::data::JsonReader& roomTour, RoomTournamentReply::ResponseData& t) {
        ReadRecords(roomTour, "rankList", t.rankList);
        roomTour.ReadText("totalPlayer", t.totalPlayer);
    });
    detail.ReadTextFields({{"endDateTour", &tour.endDate},
                           {"startDateTour", &tour.startDate},
                           {"rewardEndDateTour", &tour.rewardEndDateTour},
                           {"totalTourJackpot", &tour.totalJackpot}});
}

}  // namespace

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"roomId", &roomId}, {"sysdate", &sysdate}});
    reader.ReadObject("roomJackpotDetail", roomJackpot, ReadRoomJackpot);
    reader.ReadObject("roomTourDetail", roomTour, ReadRoomTour);
    roomJackpot.sysdate = sysdate;
    roomTour.sysdate = sysdate;
}

}  // namespace Quillamor::API::RealtimeGameData
