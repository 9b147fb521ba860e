#include "server/records/room_tournament_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::RoomTournamentReply {

void RankList::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"profileImg", &profileImg},
                           {"rank", &rank},
                           {"fbId", &fbId},
                           {"self", &self},
                           {"playerId", &playerId},
                           {"winAmount", &winAmount},
                           {"nickName", &nickName}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    ReadRecords(reader, "rankList", rankList);
    reader.ReadTextFields({{"sysdate", &sysdate},
                           {"endDate", &endDate},
                           {"startDate", &startDate},
                           {"rewardEndDateTour", &rewardEndDateTour},
                           {"totalJackpot", &totalJackpot},
                           {"success", &success},
                           {"totalPlayer", &totalPlayer}});
}

}  // namespace Quillamor::API::RoomTournamentReply
