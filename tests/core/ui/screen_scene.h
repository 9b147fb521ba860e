#pragma once

#include <memory>

#include "core/debug/debug_mgr.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "platform/engine/world.h"
#include "screen_doubles.h"

// The screens of the main scene as the view handler sees them: three layers, the core's own views,
// the fading view and doubles for the screens of the other subsystems, all journaling into one
// journal. Built in code, one per test.
struct ScreenScene {
    using PanelRanking = PanelDouble<Quillamor::Data::UIs::DataUIInGameJackpotNRanking>;
    using PanelThemeJackpot = PanelDouble<Quillamor::Data::UIs::DataUIInGameRoomThemeJackpot>;

    quill::engine::World world;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Quillamor::Mgrs::UIMgr* uiMgr = nullptr;
    Quillamor::Mgrs::UIMgr_UIViewHandler* views = nullptr;
    quill::engine::GameObject* layers[3] = {};
    LoginScreenDouble* loginScreen = nullptr;
    JournalingView* lobby = nullptr;
    OverlayBarDouble* overlayBar = nullptr;
    TopBarDouble* topBar = nullptr;
    JournalingView* bottomBar = nullptr;
    InGameBarDouble* inGameBar = nullptr;
    PanelRanking* ranking = nullptr;
    PanelThemeJackpot* themeJackpot = nullptr;
    SpinProgressPanelDouble* spinProgress = nullptr;
    Quillamor::UIs::UILoading* loading = nullptr;
    Quillamor::UIs::UIEmpty* empty = nullptr;
    Quillamor::UIs::UIFading* fading = nullptr;

    ScreenScene();
    // The journal so far, emptied.
    Journal Take();
};
