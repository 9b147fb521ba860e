/*
 * Pairs each template member with the text key under which a field visitor sees it. The visitor
 * receives the member itself by name, so one function serves whatever the visitor does with the
 * fields. Nothing but this list connects the struct to its keys.
 */
#include "core/popups/popup_ui_prefab_container.h"

namespace Quillamor::Mgrs {

// A member added to the struct needs a line here too, or no visitor learns of it. The compiler
// does not compare key and member, so renaming a member leaves its key as it was, and a key
// changed here no longer matches data stored under the old one.
void PopupUIPrefabContainer::Fields(quill::engine::FieldVisitor& v) {
    v("_popupUIMsgPrefab", _popupUIMsgPrefab);
    v("_popupUIProfilePrefab", _popupUIProfilePrefab);
    v("_popupUIPiggyPrefab", _popupUIPiggyPrefab);
    v("_popupUISelectGameLevelPrefab", _popupUISelectGameLevelPrefab);
    v("_popupUIWinEffectPrefab", _popupUIWinEffectPrefab);
    v("_popupUIWheelDailyPrefab", _popupUIWheelDailyPrefab);
    v("_popupUIStorePrefab", _popupUIStorePrefab);
    v("_popupUIStoreDealPrefab", _popupUIStoreDealPrefab);
    v("_popupUIPayTablePrefab", _popupUIPayTablePrefab);
    v("_popupUIPropsPrefab", _popupUIPropsPrefab);
    v("_popupUIErrorPrefab", _popupUIErrorPrefab);
    v("_popupUIDailyLoginClaimPrefab", _popupUIDailyLoginClaimPrefab);
    v("_popupUIFreeSpinPrefab", _popupUIFreeSpinPrefab);
    v("_popupUIMissionPrefab", _popupUIMissionPrefab);
    v("_popupUIFriendPrefab", _popupUIFriendPrefab);
    v("_popupUIFriendDetail", _popupUIFriendDetail);
    v("_popupUIRankingPrefab", _popupUIRankingPrefab);
    v("_popupUIMailBoxPrefab", _popupUIMailBoxPrefab);
    v("_popupUIStore_VIPTab_VIPBenefit", _popupUIStore_VIPTab_VIPBenefit);
    v("_popupUIRankingBenefit", _popupUIRankingBenefit);
    v("_popupUITop5Players", _popupUITop5Players);
    v("_popupUIFBBindFailWarning", _popupUIFBBindFailWarning);
    v("_popupUILevelUp", _popupUILevelUp);
    v("_popupUIRevivalPackage", _popupUIRevivalPackage);
    v("_popupUIThemeJackpot", _popupUIThemeJackpot);
    v("_popupUIBonusTitle", _popupUIBonusTitle);
    v("_popupUIBonusResult", _popupUIBonusResult);
    v("_popupUIFreeSpinResult", _popupUIFreeSpinResult);
    v("_popupUIPromotion", _popupUIPromotion);
    // This key starts with `_popUI`, not `_popupUI`, just like its member; the spelling is part of
    // the key.
    v("_popUIWeeklyJackpotResult", _popUIWeeklyJackpotResult);
    v("_popupTournamentReward", _popupTournamentReward);
}

}  // namespace Quillamor::Mgrs
