#pragma once

#include <cstdint>

namespace Quillamor::Mgrs {

// The popups the handler can open, named as `UIMgr_UIPopupHandler::PopUpUIType`. There is no 34.
enum class PopUpUIType : int32_t {
    // The handler has no special case for this value; it goes to the factory like other types.
    None = -1,
    Profile_TabSetting = 1,
    Profile_TabProfile = 2,
    Profile_TabNewsNEvent = 3,
    PiggyBank = 4,
    SelectGameLevel = 5,
    WinEffect = 6,
    DailyWheel = 7,
    Store = 8,
    Store_VIPTab = 9,
    PayTable = 10,
    Props = 11,
    // The one type the handler builds itself, so it opens even when no factory is registered.
    Alert = 12,
    DailyLoginClaim = 13,
    BonusMiniGame = 14,
    FreeSpinPopUp = 15,
    Mission = 16,
    StoreDeal = 17,
    FriendList = 18,
    FriendDetail = 19,
    Ranking = 20,
    MailBox = 21,
    Store_VIPTab_VIPBenefit = 22,
    RankingBenefit = 23,
    Top5Players = 24,
    FBBindFailWarning = 25,
    LevelUp = 26,
    RevivalPackage = 27,
    ThemeJackpot = 28,
    BonusTitle = 29,
    BonusReward = 30,
    FreeSpinReward = 31,
    Promotion = 32,
    FaceBookPromotion = 33,
    WeeklyJackpotResult = 35,
    facebookInvitePromotion = 36,
    TournamentReward = 37,
};

// Whether `value` is one of the types above, `None` included.
bool IsPopUpUIType(int32_t value);

}  // namespace Quillamor::Mgrs
