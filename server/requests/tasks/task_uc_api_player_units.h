#pragma once

#include <string>

#include "server/requests/player/api_get_piggy_bank.h"
#include "server/requests/player/api_get_player_daily_gift.h"
#include "server/requests/player/api_get_player_gift.h"
#include "server/requests/player/api_get_player_inbox.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/player/api_get_player_mission.h"
#include "server/requests/player/api_get_player_profile.h"
#include "server/requests/player/api_get_player_used_asset.h"
#include "server/requests/player/api_post_create_player_used_asset.h"
#include "server/requests/player/api_put_cancel_player_used_asset.h"
#include "server/requests/session/api_put_update_player_info.h"
#include "server/requests/social/api_post_player_ranking.h"
#include "server/requests/tasks/task_uc_api.h"

// The units that fetch or change the player's data, each in retry mode.
namespace Quillamor::Task {

class TaskUC_APIGetDailyGift : public TaskUC_API<TaskUC_APIGetDailyGift, Quillamor::API::APIGetPlayerDailyGift,
                                                 &APIMethods::_apiGetPlayerDailyGift, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetDailyGift)
};

class TaskUC_APIGetPiggyBank
    : public TaskUC_API<TaskUC_APIGetPiggyBank, Quillamor::API::APIGetPiggyBank, &APIMethods::_apiGetPiggyBank, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetPiggyBank)
};

class TaskUC_APIGetPlayerGift
    : public TaskUC_API<TaskUC_APIGetPlayerGift, Quillamor::API::APIGetPlayerGift, &APIMethods::_apiGetPlayerGift, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetPlayerGift)
};

class TaskUC_APIGetPlayerInbox
    : public TaskUC_API<TaskUC_APIGetPlayerInbox, Quillamor::API::APIGetPlayerInbox, &APIMethods::_apiGetPlayerInbox, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetPlayerInbox)
};

class TaskUC_APIGetPlayerMission : public TaskUC_API<TaskUC_APIGetPlayerMission, Quillamor::API::APIGetPlayerMission,
                                                     &APIMethods::_apiGetPlayerMission, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetPlayerMission)
};

class TaskUC_APIGetPlayerProfile : public TaskUC_API<TaskUC_APIGetPlayerProfile, Quillamor::API::APIGetPlayerProfile,
                                                     &APIMethods::_apiGetPlayerProfile, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetPlayerProfile)
};

class TaskUC_APIGetPlayerUsedAsset : public TaskUC_API<TaskUC_APIGetPlayerUsedAsset, Quillamor::API::APIGetPlayerUsedAsset,
                                                       &APIMethods::_apiGetPlayerUsedAsset, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetPlayerUsedAsset)
};

class TaskUC_APIPostPlayerRanking : public TaskUC_API<TaskUC_APIPostPlayerRanking, Quillamor::API::APIPostPlayerRanking,
                                                      &APIMethods::_APIPostPlayerRanking, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIPostPlayerRanking)
};

// The player record; `isNeedUpdateUI` tells whether the reply refreshes the lobby top bar, and is
// written into the template on every send, so an earlier unit's choice never carries over.
class TaskUC_APIGetPlayerInfo
    : public TaskUC_API<TaskUC_APIGetPlayerInfo, Quillamor::API::APIGetPlayerInfo, &APIMethods::_apiGetPlayerInfo, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetPlayerInfo)
public:
    bool isNeedUpdateUI = true;
    void WriteParameter(Quillamor::API::APIGetPlayerInfo& on) { on._needUpdateUI = isNeedUpdateUI; }
};

// Cancels the running booster of type `_usedAssetTypeCode` (empty: sent empty).
class TaskUC_APIPostCancelPlayerUsedAsset
    : public TaskUC_API<TaskUC_APIPostCancelPlayerUsedAsset, Quillamor::API::APIPutCancelPlayerUsedAsset,
                        &APIMethods::_apiPutCancelPlayerUsedAsset, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIPostCancelPlayerUsedAsset)
public:
    std::string _usedAssetTypeCode;
    void WriteParameter(Quillamor::API::APIPutCancelPlayerUsedAsset& on) { on._usedAssetTypeCode = _usedAssetTypeCode; }
};

// Starts a booster of type `_usedAssetTypeCode` (empty: sent empty).
class TaskUC_APIPostCreatePlayerUsedAsset
    : public TaskUC_API<TaskUC_APIPostCreatePlayerUsedAsset, Quillamor::API::APIPostCreatePlayerUsedAsset,
                        &APIMethods::_apiPostCreatePlayerUsedAsset, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIPostCreatePlayerUsedAsset)
public:
    std::string _usedAssetTypeCode;
    void WriteParameter(Quillamor::API::APIPostCreatePlayerUsedAsset& on) { on._usedAssetTypeCode = _usedAssetTypeCode; }
};

// Renames the player to `_newNickName`.
class TaskUC_APIPutUpdatePlayerInfo : public TaskUC_API<TaskUC_APIPutUpdatePlayerInfo, Quillamor::API::APIPutUpdatePlayerInfo,
                                                        &APIMethods::_apiPutUpdatePlayerInfo, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIPutUpdatePlayerInfo)
public:
    std::string _newNickName;
    void WriteParameter(Quillamor::API::APIPutUpdatePlayerInfo& on) { on._newNickname = _newNickName; }
};

}  // namespace Quillamor::Task
