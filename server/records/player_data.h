#pragma once

#include <string>
#include <vector>

#include "server/records/asset.h"
#include "server/records/timer_inapp_product_info.h"
#include "server/records/user_profile_data.h"

// The signed-in player's record: the profile plus holdings, spin progress, piggy bank, bonus
// factors and the server's time.
class PlayerData : public UserProfileData {
public:
    std::string lastLoginDate;
    std::vector<std::string> favourGame;
    std::string spinProgress;  // percent, full at 100
    std::vector<Asset> assets;
    std::string sysdate;
    std::string unreadMsgAmount;
    std::string playerPiggyBankAmt;
    std::string maxPiggyBankAmt;
    std::string nextLevelGiftAssetAmount;
    std::string missionBonus;
    std::string gameBonus;
    std::string rouletteBonus;
    std::string timerGiftBonus;
    TimerInappProductInfo timerInappProduct;

    void Read(quill::data::JsonReader& reader);
};
