#include "app/headless_login_run.h"

#include <string>

#include "app/headless_steps.h"
#include "core/popups/popup_handler.h"
#include "core/popups/ui_popup_base.h"
#include "core/ui/ui_mgr.h"
#include "lobby/screen/ui_lobby.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/tap.h"
#include "server/session/ui_main.h"
#include "server/state/game_mgr.h"

namespace {

using Quillamor::UIs::UIMain;
using Tile = Quillamor::Events::EventUILobbySlotMachineBtn;

// More start-up popups than the lobby opens means one keeps coming back.
constexpr int kMaxStartUpPopups = 5;
// Frames a popup is given before its buttons take taps, and to go once closed.
constexpr int kPopupSettleFrames = 5;
using UIViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

class Run {
public:
    Run(quill::engine::World& world, std::FILE* out, double seconds) : _steps(world, out, seconds) {}

    HeadlessLoginResult Play() { return {Walk() == 0, _steps.frames(), _tapFrame}; }
    HeadlessLoginResult PlayToACasino() {
        const bool reached = Walk() == 0;
        return {reached && WalkLobby() == 0, _steps.frames(), _tapFrame};
    }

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

    // The start-up popups closed one by one, the tiles, then the first casino that needs its
    // bundle downloaded until its tile is ready.
    int WalkLobby() {
        if (int stopped = CloseStartUpPopups()) return stopped;
        _steps.Print("lobby tiles");
        Tile* tile = FirstTileToDownload();
        if (tile == nullptr) {
            _steps.Note("no casino to download");
            return 0;
        }
        const std::string name = tile->CasinoInfo().casinoName;
        quill::ui::Button* button = tile->GetComponent<quill::ui::Button>();
        if (button == nullptr || !quill::ui::Tap(*button)) return _steps.Stop("the tile of " + name + " could not be tapped");
        if (!_steps.StepUntil([&] { return tile->_progressImg && tile->_progressImg->gameObject()->activeInHierarchy(); }))
            return _steps.Stop("the download of " + name + " did not start");
        _steps.Print("downloading " + name);
        if (!_steps.StepUntil([&] { return !tile->IsStartedClickBtnCoroutine(); })) return _steps.Stop("the download of " + name + " did not end");
        if (tile->_dlIcon && tile->_dlIcon->gameObject()->activeInHierarchy()) return _steps.Stop("the download of " + name + " failed");
        _steps.Print(name + " ready");
        return 0;
    }

    int CloseStartUpPopups() {
        for (int popups = 0; popups < kMaxStartUpPopups; ++popups) {
            if (!_steps.StepUntil([&] { return OpenPopup() != nullptr || LobbyTakesTaps(); })) return _steps.Stop("the lobby's start-up did not end");
            Quillamor::UIs::UIPopupBase* popup = OpenPopup();
            if (popup == nullptr) return 0;
            _steps.Frames(kPopupSettleFrames);
            _steps.Print("start-up popup " + popup->gameObject()->name());
            quill::engine::GameObject* close = popup->gameObject()->Find("Window/Close");
            quill::ui::Button* button = close != nullptr ? close->GetComponent<quill::ui::Button>() : nullptr;
            if (button == nullptr || !quill::ui::Tap(*button)) return _steps.Stop("the popup could not be closed");
            if (!_steps.StepUntil([&] { return OpenPopup() == nullptr; })) return _steps.Stop("the popup did not close");
            _steps.Frames(kPopupSettleFrames);  // its object goes at the end of a frame
        }
        return _steps.Stop("the start-up popups keep coming");
    }

    static Quillamor::UIs::UIPopupBase* OpenPopup() {
        Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
        auto* popups = ui != nullptr ? ui->_uiPopupHandler.Get() : nullptr;
        return popups != nullptr && popups->GetCurPopupCount() > 0 ? popups->CurrentPopup() : nullptr;
    }

    static bool LobbyTakesTaps() {
        Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
        quill::engine::GameObject* layer = ui != nullptr ? ui->_uiLayer1.Get() : nullptr;
        auto* raycaster = layer != nullptr ? layer->GetComponent<quill::ui::GraphicRaycaster>() : nullptr;
        return raycaster != nullptr && raycaster->enabled();
    }

    static Tile* FirstTileToDownload() {
        Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
        auto* lobby = dynamic_cast<Quillamor::UIs::UILobby*>(ui->_uiViewHandler->_uiContainer._lobbyUI.Get());
        if (lobby == nullptr) return nullptr;
        for (auto* row : {lobby->_basicGameSlotMachineGenerator.Get(), lobby->_normalGameSlotMachineGenerator.Get()}) {
            if (row == nullptr) continue;
            for (const auto& tile : row->Tiles())
                if (tile && !tile->islocked && tile->_dlIcon && tile->_dlIcon->gameObject()->activeInHierarchy()) return tile.Get();
        }
        return nullptr;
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

HeadlessLoginResult RunHeadlessToACasino(quill::engine::World& world, std::FILE* out, double seconds) {
    return Run(world, out, seconds).PlayToACasino();
}
