#include "server/session/login_loading_queue.h"

#include "core/audio/audio_mgr.h"
#include "core/debug/game_log.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "core/tasks/units/task_uc_prepare_asset_bundle_game_config.h"
#include "core/tasks/units/ui_handlers_of_scene.h"
#include "platform/engine/console.h"
#include "server/requests/tasks/task_uc_api_catalogue_units.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/session/task_uc_api_login_units.h"
#include "server/session/task_uc_apple_login_get_player_info.h"
#include "server/session/task_uc_fb_get_player_info.h"
#include "server/state/player_mgr.h"
#include "server/state/task_uc_preload_promotion_asset.h"

namespace Quillamor::Task {

namespace {

template <class Unit>
Task* Create(const char* label) {
    return Unit::CreateSequentialTask(label);
}

Task* ResetUIStep(const char* label) {
    TaskUC_Carrier* carrier = TaskUC_Carrier::CreateSequentialTask(label);
    carrier->_cb = [] {
        if (Quillamor::Mgrs::UIMgr_UIViewHandler* views = ViewHandlerFor("Reset UI")) views->resetTopBar();
    };
    return carrier;
}

struct DataLoadingStep {
    const char* label;
    Task* (*create)(const char* label);
    float share;
};

// In queue order; the promotion preload sits between the special sale and the ranking.
constexpr DataLoadingStep kBeforePreload[] = {
    {"Reset UI", &ResetUIStep, 0.12f},
    {"Task APIGetPlayerInfo", &Create<TaskUC_APIGetPlayerInfo>, 0.16f},
    {"Task APIGetAllCasinoNRoom", &Create<TaskUC_APIGetAllCasinoNRoom>, 0.20f},
    {"Task APIGetAssetBundleList", &Create<TaskUC_APIGetAssetBundleList>, 0.23f},
    {"Task PrepareAssetBundleGameConfig", &Create<TaskUC_PrepareAssetBundleGameConfig>, 0.26f},
    {"Task APIGetAssetList", &Create<TaskUC_APIGetAssetList>, 0.29f},
    {"Task APIGetPromotionList", &Create<TaskUC_APIGetPromotionList>, 0.33f},
    {"Task APIGetPlayerGift", &Create<TaskUC_APIGetPlayerGift>, 0.37f},
    {"Task APIGetDailyGift", &Create<TaskUC_APIGetDailyGift>, 0.41f},
    {"Task APIGetGameProduct", &Create<TaskUC_APIGetGameProduct>, 0.45f},
    {"Task APIGetPlayerUsedAsset", &Create<TaskUC_APIGetPlayerUsedAsset>, 0.49f},
    {"Task APIGetPlayerProfile", &Create<TaskUC_APIGetPlayerProfile>, 0.52f},
    {"Task APIGetSpecialPromotion", &Create<TaskUC_APIGetSpecialPromotion>, kPreloadFromShare},
};

constexpr DataLoadingStep kAfterPreload[] = {
    {"Task TaskUC_APIPostPlayerRanking", &Create<TaskUC_APIPostPlayerRanking>, 0.88f},
    {"Task APIGetPlayerMission", &Create<TaskUC_APIGetPlayerMission>, 0.92f},
    {"Task APIGetPlayerInbox", &Create<TaskUC_APIGetPlayerInbox>, 0.99f},
    {"Task APIGetAllRoomThemeJackpot", &Create<TaskUC_APIGetAllRoomThemeJackpot>, 1.0f},
};

template <size_t N>
void AddSteps(TaskQueue& queue, const DataLoadingStep (&steps)[N], const CBWithFloat& progress) {
    for (const DataLoadingStep& step : steps) AddStep(queue, step.create(step.label), progress, step.share);
}

Task* PreloadStep(const CBWithFloat& progress) {
    auto* preload = TaskUC_PreloadPromotionAsset::CreateSequentialTask("Pre-Load Promotion Assets");
    preload->progressCB = progress;
    preload->fromProgress = kPreloadFromShare;
    preload->toProgress = kPreloadToShare;
    return preload;
}

}  // namespace

float ServerLoginShare(LoginIdentity identity) { return identity == LoginIdentity::Device ? 0.06f : 0.07f; }

Task* IdentityStep(LoginIdentity identity, CB onGivenUp) {
    switch (identity) {
        case LoginIdentity::Device: return nullptr;
        case LoginIdentity::Facebook: {
            auto* step = TaskUC_FBGetPlayerInfo::CreateSequentialTask("Task FBGetPlayerInfo");
            step->_onFailCleanUpCB = std::move(onGivenUp);
            return step;
        }
        case LoginIdentity::Apple: {
            auto* step = TaskUC_AppleLoginGetPlayerInfo::CreateSequentialTask("Task AppleIDGetPlayerInfo");
            step->_onFailCleanUpCB = [onGivenUp]() mutable {
                quill::engine::Console::Info("Apple login fail");
                if (onGivenUp) onGivenUp();
            };
            return step;
        }
    }
    return nullptr;
}

Task* ServerLoginStep(LoginIdentity identity) {
    switch (identity) {
        case LoginIdentity::Device: return TaskUC_APIPostLogin::CreateSequentialTask("Task APIPostLogin");
        case LoginIdentity::Facebook: return TaskUC_APIFacebookLogin::CreateSequentialTask("Task API Facebook Login");
        case LoginIdentity::Apple: return TaskUC_APIAppleLogin::CreateSequentialTask("Task API Apple ID Login");
    }
    return nullptr;
}

void AddStep(TaskQueue& queue, Task* task, const CBWithFloat& progress, float share) {
    if (progress) {
        queue.AddtoQueue(task, progress, share);
    } else {
        queue.AddtoQueue(task, {}, -1);
    }
}

void AddDataLoadingSteps(TaskQueue& queue, const CBWithFloat& progress) {
    AddSteps(queue, kBeforePreload, progress);
    AddStep(queue, PreloadStep(progress), progress, kPreloadToShare);
    AddSteps(queue, kAfterPreload, progress);
}

void StartLobbyAmbience() {
    Quillamor::Mgrs::AudioMgr* audio = Quillamor::Mgrs::AudioMgr::instance();
    Quillamor::Mgrs::AudioMgr_BGMHandler* music = audio != nullptr ? audio->_bgmHandler.Get() : nullptr;
    if (music == nullptr) {
        quill::engine::Console::Warning("No music handler in this scene; the login goes on without the lobby ambience");
        return;
    }
    music->StartLobbyAmbient();
}

Task* StartMsgNoticeStep() {
    TaskUC_Carrier* carrier = TaskUC_Carrier::CreateSequentialTask("Task Start player Msg Notice");
    carrier->_cb = [] {
        using Quillamor::Mgrs::PlayerMgr;
        if (auto* notices = PlayerMgr::Find(&PlayerMgr::_playerMsgNoticeHandler)) notices->Init();
    };
    return carrier;
}

}  // namespace Quillamor::Task
