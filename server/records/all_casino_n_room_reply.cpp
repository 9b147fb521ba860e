#include "server/records/all_casino_n_room_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::AllCasinoNRoomReply {

void Rooms::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"tournament", &tournament},
                           {"minChipAmount", &minChipAmount},
                           {"minBetAmount", &minBetAmount}});
    reader.ReadTexts("betPayLineAmount", betPayLineAmount);
    reader.ReadTextFields({{"maxLevelNumber", &maxLevelNumber},
                           {"maxBetAmount", &maxBetAmount},
                           {"roomId", &roomId},
                           {"maxLevelExp", &maxLevelExp},
                           {"minLevelExp", &minLevelExp},
                           {"jackpot", &jackpot}});
    reader.ReadTexts("betPayLine", betPayLine);
    reader.ReadText("minLevelNumber", minLevelNumber);
}

void Casinos::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"minChipAmount", &minChipAmount},
                           {"casinoVer", &casinoVer},
                           {"casinoName", &casinoName},
                           {"minLevelNumber", &minLevelNumber}});
    ReadRecords(reader, "rooms", rooms);
    reader.ReadTextFields({{"casinoId", &casinoId},
                           {"casinoType", &casinoType},
                           {"casinoMaxBetPayLine", &casinoMaxBetPayLine}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    ReadRecords(reader, "casinos", casinos);
    reader.ReadText("success", success);
}

}  // namespace Quillamor::API::AllCasinoNRoomReply
