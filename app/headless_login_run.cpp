#include "app/headless_login_run.h"

#include <string>

#include "app/headless_steps.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "server/session/ui_main.h"
#include "server/state/game_mgr.h"

namespace {

using Quillamor::UIs::UIMain;
using UIViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

class Run {
public:
    Run(quill::engine::World& world, std::FILE* out, double seconds) : _steps(world, out, seconds) {}

    HeadlessLoginResult Play() { return {Walk() == 0, _steps.frames(), _tapFrame}; }

private:
    int Walk() {
        UIMain* screen = LoginScreen();
        if (screen == nullptr) return _steps.Stop("the main scene has no login screen");
        if (!_steps.StepUntil([&] { return screen->curMode == UIMain::UIMode::Login && Entered(UIViewType::UIMain); }))
            return _steps.Stop("the login screen did not take input");
        _steps.Print("login screen");
        quill::ui::Button* playNow = screen->btnPlayNow ? screen->btnPlayNow->GetComponent<quill::ui::Button>() : nullptr;
        if (playNow == nullptr || !quill::ui::Tap(*playNow)) return _steps.Stop("the device button could not be tapped");
        _tapFrame = _steps.frames();
        _steps.Note("tapped " + playNow->gameObject()->name());
        std::string shown = PercentShown(*screen);
        const bool reached = _steps.StepUntil([&] {
            if (const std::string now = PercentShown(*screen); now != shown && Loading()) {
                shown = now;
                _steps.Print("loading " + shown);
            }
            return Entered(UIViewType::UILobby) && !screen->LoginRunning();
        });
        if (!reached) return _steps.Stop("the login did not reach the lobby");
        _steps.Print("lobby");
        return 0;
    }

    static UIMain* LoginScreen() {
        Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
        auto* views = ui != nullptr ? ui->_uiViewHandler.Get() : nullptr;
        return views != nullptr ? dynamic_cast<UIMain*>(views->_uiContainer._mainUI.Get()) : nullptr;
    }

    static bool Entered(UIViewType type) {
        Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
        auto* views = ui != nullptr ? ui->_uiViewHandler.Get() : nullptr;
        return views != nullptr && views->currentViewType() == type;
    }

    static bool Loading() {
        auto* game = Quillamor::Mgrs::GameMgr::instance();
        return game != nullptr && game->currentStge() == Quillamor::Mgrs::GameMgr::GameStage::Loading;
    }

    static std::string PercentShown(UIMain& screen) {
        Quillamor::UIs::UILoginLoading* panel = screen.loading.Get();
        quill::ui::Text* label = panel != nullptr ? panel->text.Get() : nullptr;
        return label != nullptr ? label->text : std::string();
    }

    HeadlessSteps _steps;
    int _tapFrame = 0;
};

}  // namespace

HeadlessLoginResult RunHeadlessLogin(quill::engine::World& world, std::FILE* out, double seconds) {
    return Run(world, out, seconds).Play();
}
