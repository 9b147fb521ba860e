#include <memory>
#include <optional>
#include <string>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/ties/selected_room_source.h"
#include "core/ties/view_contracts.h"
#include "core/ui/view_handler.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Mgrs {
namespace {

using Quillamor::UIs::UIView;

Quillamor::UIs::ISelectedRoomSource* Rooms() { return Quillamor::Frameworks::Provided<Quillamor::UIs::ISelectedRoomSource>(); }

std::optional<Quillamor::UIs::SelectedRoom> FindSelectedRoom(Quillamor::UIs::ISelectedRoomSource* rooms) {
    return rooms != nullptr ? rooms->FindSelectedRoom() : std::nullopt;
}

// The server's flag text: "true" or "false" in any case; anything else is false.
bool ParseFlag(const std::string& text) {
    bool flag = false;
    quill::data::TryParse(text, flag);
    return flag;
}

void Show(UIView* view, bool shown) {
    if (view != nullptr) view->gameObject()->SetActive(shown);
}

// Enters the panel with a new record of the two attachment points.
template <class Record>
void EnterPanel(Quillamor::UIs::InGamePanelView<Record>* panel, const quill::engine::ObjectRef& pt1,
                const quill::engine::ObjectRef& pt2) {
    if (panel == nullptr) return;
    auto record = std::make_shared<Record>();
    record->_inGameJackPotAttachmentPt1 = pt1;
    record->_inGameJackPotAttachmentPt2 = pt2;
    panel->OnEnter(std::move(record));
}

template <class Record>
void PlayOnClose(Quillamor::UIs::InGamePanelView<Record>* panel) {
    if (panel != nullptr && panel->gameObject()->activeInHierarchy()) panel->PlayOnCloseAnimation();
}

}  // namespace

void UIMgr_UIViewHandler::ToggleInGameRankingNJackpot(bool isOn) {
    auto* panel = _uiContainer._inGameJackpotNRankingUI.Get();
    if (!isOn) {
        Show(panel, false);
        return;
    }
    std::optional<Quillamor::UIs::SelectedRoom> room = FindSelectedRoom(Rooms());
    if (!room) {
        GameLogError(DebugMsgCategory::GameInfo, "Wrong Room Info");
        return;
    }
    bool isTournament = ParseFlag(room->tournament);
    GameLog(DebugMsgCategory::GameInfo, "Orginally isTournament : " + room->tournament);
    GameLog(DebugMsgCategory::GameInfo, std::string("After Update isTournament : ") + (isTournament ? "true" : "false"));
    Show(panel, isTournament);
    EnterPanel(panel, _inGameJackPotAttachmentPt1, _inGameJackPotAttachmentPt2);
}

void UIMgr_UIViewHandler::ToggleInGameRoomThemeJackpot(bool isOn) {
    auto* panel = _uiContainer._inGameRoomThemeJackpotUI.Get();
    if (!isOn) {
        Show(panel, false);
        return;
    }
    Quillamor::UIs::ISelectedRoomSource* rooms = Rooms();
    std::optional<Quillamor::UIs::SelectedRoom> room = FindSelectedRoom(rooms);
    if (!room) return;
    bool isJackpot = ParseFlag(room->jackpot);
    std::string casinoId = std::to_string(room->casinoId);
    GameLog(DebugMsgCategory::GameInfo,
             "[" + casinoId + "-" + std::to_string(room->roomIndex) + "]isJackpotStr : " + room->jackpot);
    // The store is asked only for a jackpot room; it logs what it finds.
    bool shown = isJackpot && rooms->HasThemeJackpot(casinoId);
    Show(panel, shown);
    EnterPanel(panel, _inGameJackPotAttachmentPt1, _inGameJackPotAttachmentPt2);
}

void UIMgr_UIViewHandler::ToggleInGameRoomSpinProgress(bool isOn) { Show(_uiContainer._inGameRoomSpinProgressUI.Get(), isOn); }

Quillamor::UIs::SpinProgressBarView* UIMgr_UIViewHandler::currentProgressBar() const {
    const auto* panel = _uiContainer._inGameRoomSpinProgressUI.Get();
    return panel != nullptr ? panel->currentProgressBar() : nullptr;
}

void UIMgr_UIViewHandler::CloseUIInGameRoomThemeJackpot() { PlayOnClose(_uiContainer._inGameRoomThemeJackpotUI.Get()); }

void UIMgr_UIViewHandler::CloseUIInGameJackpotNRanking() { PlayOnClose(_uiContainer._inGameJackpotNRankingUI.Get()); }

}  // namespace Quillamor::Mgrs
