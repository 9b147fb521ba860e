#include "server/records/user_profile_data.h"

#include "server/records/record_reading.h"

void Statistics::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"totalBonus", &totalBonus},
                           {"totalGained", &totalGained},
                           {"spinsWon", &spinsWon},
                           {"biggestWin", &biggestWin},
                           {"friendRank", &friendRank},
                           {"totalSpin", &totalSpin},
                           {"weeklyRank", &weeklyRank}});
}

void UserProfileData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"levelExp", &levelExp},
                           {"chips", &chips},
                           {"currentVipLevelNumber", &currentVipLevelNumber},
                           {"nickname", &nickname},
                           {"nextLevelNumber", &nextLevelNumber},
                           {"nextVipLevelNumber", &nextVipLevelNumber},
                           {"currentLevelExp", &currentLevelExp},
                           {"currentVipLevelTitle", &currentVipLevelTitle},
                           {"nextVipLevelTitle", &nextVipLevelTitle},
                           {"nextLevelTitle", &nextLevelTitle},
                           {"vipExp", &vipExp},
                           {"playerId", &playerId},
                           {"fbId", &fbId},
                           {"playerImg", &playerImg},
                           {"currentVipLevelExp", &currentVipLevelExp},
                           {"currentLevelTitle", &currentLevelTitle},
                           {"success", &success},
                           {"currentLevelNumber", &currentLevelNumber},
                           {"nextVipLevelExp", &nextVipLevelExp},
                           {"nextLevelExp", &nextLevelExp}});
    Quillamor::API::ReadRecord(reader, "statistics", statistics);
}
