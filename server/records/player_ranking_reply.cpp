#include "server/records/player_ranking_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::PlayerRankingReply {

void RankInfo::Read(quill::data::JsonReader& reader) {
    UserProfileData::Read(reader);
    reader.ReadTextFields({{"totalGainAmount", &totalGainAmount}, {"rank", &rank}, {"megaJackpot", &megaJackpot}});
}

void MegaJackpotInfo::Read(quill::data::JsonReader& reader) {
    reader.ReadText("megaJackpotAmt", megaJackpotAmt);
    reader.ReadTexts("megaJackpotDivide", megaJackpotDivide);
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    ReadRecords(reader, "top5Rank", top5Rank);
    ReadOptionalRecord(reader, "megaJackpot", megaJackpot);
    ReadRecords(reader, "friendRank", friendRank);
    ReadRecord(reader, "selfFriendRank", selfFriendRank);
    ReadRecords(reader, "weekRank", weekRank);
    ReadRecord(reader, "selfWeekRank", selfWeekRank);
    reader.ReadTextFields({{"weekRankDate", &weekRankDate}, {"success", &success}, {"sysdate", &sysdate}, {"endDate", &endDate}});
}

}  // namespace Quillamor::API::PlayerRankingReply
