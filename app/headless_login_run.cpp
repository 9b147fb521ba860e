#include "app/headless_login_run.h"

#include <chrono>
#include <string>
#include <thread>

#include "core/ui/ui_mgr.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/screen_dump.h"
#include "platform/ui/tap.h"
#include "server/session/ui_main.h"
#include "server/state/game_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;
using Quillamor::UIs::UIMain;
using UIViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

class Run {
public:
    Run(quill::engine::World& world, std::FILE* out, double seconds)
        : _world(world), _out(out), _deadline(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))) {}

    HeadlessLoginResult Play() { return {Walk() == 0, _frames, _tapFrame}; }

private:
    int Walk() {
        UIMain* screen = LoginScreen();
        if (screen == nullptr) return Stop("the main scene has no login screen");
        if (!StepUntil([&] { return screen->curMode == UIMain::UIMode::Login && Entered(UIViewType::UIMain); }))
            return Stop("the login screen did not take input");
        Print("login screen");
        quill::ui::Button* playNow = screen->btnPlayNow ? screen->btnPlayNow->GetComponent<quill::ui::Button>() : nullptr;
        if (playNow == nullptr || !quill::ui::Tap(*playNow)) return Stop("the device button could not be tapped");
        _tapFrame = _frames;
        if (_out != nullptr) std::fprintf(_out, "== tapped %s\n", playNow->gameObject()->name().c_str());
        std::string shown = PercentShown(*screen);
        const bool reached = StepUntil([&] {
            if (const std::string now = PercentShown(*screen); now != shown && Loading()) {
                shown = now;
                Print("loading " + shown);
            }
            return Entered(UIViewType::UILobby) && !screen->LoginRunning();
        });
        if (!reached) return Stop("the login did not reach the lobby");
        Print("lobby");
        return 0;
    }

    template <class Done>
    bool StepUntil(Done done) {
        while (!done()) {
            if (Clock::now() > _deadline) return false;
            _world.Step(1.0f / 60.0f);
            ++_frames;
            // Spares the processor while the network works.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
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

    void Print(const std::string& step) {
        const char* stage = "";
        if (auto* game = Quillamor::Mgrs::GameMgr::instance()) {
            switch (game->currentStge()) {
                case Quillamor::Mgrs::GameMgr::GameStage::Login: stage = "Login"; break;
                case Quillamor::Mgrs::GameMgr::GameStage::Loading: stage = "Loading"; break;
                case Quillamor::Mgrs::GameMgr::GameStage::Lobby: stage = "Lobby"; break;
                case Quillamor::Mgrs::GameMgr::GameStage::InGame: stage = "InGame"; break;
            }
        }
        if (_out != nullptr)
            std::fprintf(_out, "== %s (frame %d, stage %s)\n%s", step.c_str(), _frames, stage, quill::ui::ScreenDump(_world).c_str());
    }

    int Stop(const std::string& why) {
        if (_out != nullptr)
            std::fprintf(_out, "== stopped: %s (frame %d)\n%s", why.c_str(), _frames, quill::ui::ScreenDump(_world).c_str());
        return 1;
    }

    quill::engine::World& _world;
    std::FILE* _out;
    Clock::time_point _deadline;
    int _frames = 0;
    int _tapFrame = 0;
};

}  // namespace

HeadlessLoginResult RunHeadlessLogin(quill::engine::World& world, std::FILE* out, double seconds) {
    return Run(world, out, seconds).Play();
}
