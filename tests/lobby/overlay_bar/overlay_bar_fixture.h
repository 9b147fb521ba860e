#pragma once

#include <string>
#include <vector>

#include "app/headless_login_run.h"
#include "app/main_scene.h"
#include "core/popups/ui_popup_base.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/ui/ui_mgr.h"
#include "lobby/overlay_bar/ui_overlay_bar.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tap.h"
#include "server/state/player_mgr.h"
#include "tests/app/local_run_test.h"

namespace Quillamor::Testing {

// The main scene against the stand-in server, signed in by device (the play-now button tapped)
// and shown the lobby with its start-up popups closed and the screens' input on, the overlay
// bar's entry played to its end. The realtime channel reaches the stand-in when a test asks.
class OverlayBarTest : public LocalRunTest {
protected:
    bool liveRealtime = false;  // the realtime channel trusts the stand-in's certificate

    void SetUp() override {
        LocalRunTest::SetUp();
        BuildMainScene(world, {.serverUrl = server.BaseUrl(), .realtimeCaFile = liveRealtime ? server.CaFile() : ""});
        SignIn();
    }

    // From the login screen to the lobby by device, its start-up popups closed and its input on.
    void SignIn() {
        ASSERT_TRUE(RunHeadlessLogin(world, nullptr, 60).reachedLobby) << log.Text();
        ASSERT_NE(Bar(), nullptr);
        CloseStartUpPopups();
        // As the lobby does once its start-up popups are done.
        Quillamor::Mgrs::UIMgr::instance()->ToggleAllUILayerInteraction(true);
        log.Clear();
    }

    // The lobby's start-up popups (promotions, the daily reward) open 4 s after its entry and
    // one after another; each is closed until none comes for a second.
    void CloseStartUpPopups() {
        StepSeconds(4.5f);
        for (int quiet = 0, round = 0; quiet < 60 && round < 3000; ++round) {
            if (Popups().GetCurPopupCount() > 0 || Popups().CurrentPopup() != nullptr) {
                Popups().closeAllPopup();
                quiet = 0;
            } else {
                ++quiet;
            }
            Step();
        }
    }

    void StepSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) Step();
    }
    static UIOverlayBar* Bar() {
        auto* views = Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler.Get();
        return dynamic_cast<UIOverlayBar*>(views->_uiContainer._overlayBarUI.Get());
    }
    static UIOverlayBar_LobbyTopBar& TopBar() { return *Bar()->_lobbyTopBar.Get(); }
    static UIOverlayBar_LobbyBottomBar& BottomBar() { return *Bar()->_lobbyBottomBar.Get(); }
    static Quillamor::Mgrs::UIMgr_UIPopupHandler& Popups() { return *Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get(); }
    using UIViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;
    static Quillamor::Mgrs::UIMgr_UIViewHandler& Views() { return *Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler.Get(); }
    // An object of the overlay bar by its path ("TopBar/Strip/MailBtn").
    static quill::engine::GameObject* Part(const std::string& path) { return Bar()->gameObject()->Find(path); }

    bool Tap(const std::string& path) {
        quill::engine::GameObject* object = Part(path);
        auto* button = object != nullptr ? object->GetComponent<quill::ui::Button>() : nullptr;
        if (button == nullptr) {
            ADD_FAILURE() << "no button at " << path;
            return false;
        }
        const bool tapped = quill::ui::Tap(*button);
        if (!tapped) ADD_FAILURE() << path << " took no tap: " << log.Text();
        return tapped;
    }

    std::string PlayerId() const { return Quillamor::Mgrs::PlayerMgr::instance()->_playerInfoHandler->_playerInfo->playerId; }
    // Changes the signed-in player's state on the server.
    void ChangePlayer(const quill::test::StandInServer::PlayerStateChange& change) { server.ChangePlayerState(PlayerId(), change); }
    // Where the bars stand.
    static float TopY() { return TopBar().gameObject()->GetComponent<quill::ui::RectTransform>()->anchoredPosition.y; }
    static float BottomY() { return BottomBar().gameObject()->GetComponent<quill::ui::RectTransform>()->anchoredPosition.y; }

    // Runs one request unit in a queue of its own, as the game's flows do, until the queue is done.
    template <class Unit>
    void Refresh() {
        auto* queue = Quillamor::Task::TaskQueue::CreateTaskQueue("Test Refresh");
        auto* unit = Unit::CreateSequentialTask("Test Step");
        queue->AddtoQueue(unit, {}, -1);
        quill::engine::Ref<Quillamor::Task::Task> watched = unit;
        Quillamor::Task::TaskMgr::instance()->CreateSequentialTask(queue);
        ASSERT_TRUE(StepUntil([&] { return !watched || watched->_isDone || watched->_taskState == Quillamor::Task::TaskState::OnEnd; }))
            << log.Text();
        Step();
    }

    // Every object named `name` at or below `root`.
    static void FindNamed(quill::engine::GameObject* root, const std::string& name, std::vector<quill::engine::GameObject*>& found) {
        if (root->name() == name) found.push_back(root);
        for (quill::engine::GameObject* child : root->children()) FindNamed(child, name, found);
    }

    static std::string CurrentPopupType() {
        Quillamor::UIs::UIPopupBase* popup = Popups().CurrentPopup();
        return popup != nullptr ? std::string(popup->TypeName()) : std::string();
    }
    void CloseAllPopups() {
        Popups().closeAllPopup();
        StepUntil([] { return Popups().GetCurPopupCount() == 0 && Popups().CurrentPopup() == nullptr; });
        StepSeconds(0.5f);
    }
};

}  // namespace Quillamor::Testing
