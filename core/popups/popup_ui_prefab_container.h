/*
 * Holds the popup templates as shared pointers and offers them to a field visitor by name. A copy
 * of the struct shares the templates with the original instead of duplicating them.
 */
#pragma once

#include <memory>

#include "platform/engine/field_visitor.h"
#include "platform/engine/template.h"

namespace Quillamor::Mgrs {

// One popup template per popup class, set on the handler's scene object. The bonus pick game's
// template comes from the room's theme instead.
struct PopupUIPrefabContainer {
    using Prefab = std::shared_ptr<quill::engine::Template>;

    // Every pointer starts null and stays so until something sets it, so code that builds a popup
    // must allow for a template that was not assigned.
    Prefab _popupUIMsgPrefab;
    Prefab _popupUIProfilePrefab;
    Prefab _popupUIPiggyPrefab;
    Prefab _popupUISelectGameLevelPrefab;
    Prefab _popupUIWinEffectPrefab;
    Prefab _popupUIWheelDailyPrefab;
    Prefab _popupUIStorePrefab;
    Prefab _popupUIStoreDealPrefab;
    Prefab _popupUIPayTablePrefab;
    Prefab _popupUIPropsPrefab;
    Prefab _popupUIErrorPrefab;
    Prefab _popupUIDailyLoginClaimPrefab;
    Prefab _popupUIFreeSpinPrefab;
    Prefab _popupUIMissionPrefab;
    Prefab _popupUIFriendPrefab;
    Prefab _popupUIFriendDetail;
    Prefab _popupUIRankingPrefab;
    Prefab _popupUIMailBoxPrefab;
    Prefab _popupUIStore_VIPTab_VIPBenefit;
    Prefab _popupUIRankingBenefit;
    Prefab _popupUITop5Players;
    Prefab _popupUIFBBindFailWarning;
    Prefab _popupUILevelUp;
    Prefab _popupUIRevivalPackage;
    Prefab _popupUIThemeJackpot;
    Prefab _popupUIBonusTitle;
    Prefab _popupUIBonusResult;
    Prefab _popupUIFreeSpinResult;
    Prefab _popupUIPromotion;
    Prefab _popUIWeeklyJackpotResult;
    Prefab _popupTournamentReward;

    // Visits the members under keys equal to their names; members and keys have to be changed
    // together.
    void Fields(quill::engine::FieldVisitor& v);
};

}  // namespace Quillamor::Mgrs
