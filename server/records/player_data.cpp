#include "server/records/player_data.h"

#include "server/records/record_reading.h"

void PlayerData::Read(quill::data::JsonReader& reader) {
    UserProfileData::Read(reader);
    reader.ReadText("lastLoginDate", lastLoginDate);
    reader.ReadTexts("favourGame", favourGame);
    reader.ReadText("spinProgress", spinProgress);
    Quillamor::API::ReadRecords(reader, "assets", assets);
    reader.ReadTextFields({{"sysdate", &sysdate},
                           {"unreadMsgAmount", &unreadMsgAmount},
                           {"playerPiggyBankAmt", &playerPiggyBankAmt},
                           {"maxPiggyBankAmt", &maxPiggyBankAmt},
                           {"nextLevelGiftAssetAmount", &nextLevelGiftAssetAmount},
                           {"missionBonus", &missionBonus},
                           {"gameBonus", &gameBonus},
                           {"rouletteBonus", &rouletteBonus},
                           {"timerGiftBonus", &timerGiftBonus}});
    Quillamor::API::ReadRecord(reader, "timerInappProduct", timerInappProduct);
}
