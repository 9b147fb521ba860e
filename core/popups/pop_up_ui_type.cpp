#include "core/popups/pop_up_ui_type.h"

namespace Quillamor::Mgrs {

// Every type is listed, so that a type added later has to be placed here too.
bool IsPopUpUIType(int32_t value) {
    switch (static_cast<PopUpUIType>(value)) {
        case PopUpUIType::None:
        case PopUpUIType::Profile_TabSetting:
        case PopUpUIType::Profile_TabProfile:
        case PopUpUIType::Profile_TabNewsNEvent:
        case PopUpUIType::PiggyBank:
        case PopUpUIType::SelectGameLevel:
        case PopUpUIType::WinEffect:
        case PopUpUIType::DailyWheel:
        case PopUpUIType::Store:
        case PopUpUIType::Store_VIPTab:
        case PopUpUIType::PayTable:
        case PopUpUIType::Props:
        case PopUpUIType::Alert:
        case PopUpUIType::DailyLoginClaim:
        case PopUpUIType::BonusMiniGame:
        case PopUpUIType::FreeSpinPopUp:
        case PopUpUIType::Mission:
        case PopUpUIType::StoreDeal:
        case PopUpUIType::FriendList:
        case PopUpUIType::FriendDetail:
        case PopUpUIType::Ranking:
        case PopUpUIType::MailBox:
        case PopUpUIType::Store_VIPTab_VIPBenefit:
        case PopUpUIType::RankingBenefit:
        case PopUpUIType::Top5Players:
        case PopUpUIType::FBBindFailWarning:
        case PopUpUIType::LevelUp:
        case PopUpUIType::RevivalPackage:
        case PopUpUIType::ThemeJackpot:
        case PopUpUIType::BonusTitle:
        case PopUpUIType::BonusReward:
        case PopUpUIType::FreeSpinReward:
        case PopUpUIType::Promotion:
        case PopUpUIType::FaceBookPromotion:
        case PopUpUIType::WeeklyJackpotResult:
        case PopUpUIType::facebookInvitePromotion:
        case PopUpUIType::TournamentReward:
            return true;
    }
    return false;
}

}  // namespace Quillamor::Mgrs
