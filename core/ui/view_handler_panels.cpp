#include <memory>
#include <optional>
#include <string>

#include "core/debug/debug_log.h"
#include "core/framework/interfaces.h"
#include "core/framework/provider.h"
#include "core/ui/contract_of.h"
#include "core/ui/selected_room_source.h"
#include "core/ui/view_contracts.h"
#include "core/ui/view_handler.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Mgrs {
namespace {

using UIs::UIView;

UIs::ISelectedRoomSource* Rooms() { return Frameworks::Provider<UIs::ISelectedRoomSource>::Get(); }

std::optional<UIs::SelectedRoom> FindSelectedRoom(UIs::ISelectedRoomSource* rooms) {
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
void EnterPanel(UIView* panel, const quill::engine::ObjectRef& pt1, const quill::engine::ObjectRef& pt2) {
    auto* typed = UIs::ContractOf<Frameworks::Interfaces::IGenericUIViewWithData<Record>>(panel);
    if (typed == nullptr) return;
    auto record = std::make_shared<Record>();
    record->_inGameJackPotAttachmentPt1 = pt1;
    record->_inGameJackPotAttachmentPt2 = pt2;
    typed->OnEnter(std::move(record));
}

void PlayOnClose(UIView* panel) {
    if (panel == nullptr || !panel->gameObject()->activeInHierarchy()) return;
    if (auto* closing = UIs::ContractOf<UIs::IUIInGamePanel>(panel)) closing->PlayOnCloseAnimation();
}

}  // namespace

void UIMgr_UIViewHandler::ToggleInGameRankingNJackpot(bool isOn) {
    UIView* panel = _uiContainer._inGameJackpotNRankingUI.Get();
    if (!isOn) {
        Show(panel, false);
        return;
    }
    std::optional<UIs::SelectedRoom> room = FindSelectedRoom(Rooms());
    if (!room) {
        DebugLogError(DebugMsgCategory::GameInfo, "Wrong Room Info");
        return;
    }
    bool isTournament = ParseFlag(room->tournament);
    DebugLog(DebugMsgCategory::GameInfo, "Orginally isTournament : " + room->tournament);
    DebugLog(DebugMsgCategory::GameInfo, std::string("After Update isTournament : ") + (isTournament ? "true" : "false"));
    Show(panel, isTournament);
    EnterPanel<Data::UIs::DataUIInGameJackpotNRanking>(panel, _inGameJackPotAttachmentPt1, _inGameJackPotAttachmentPt2);
}

void UIMgr_UIViewHandler::ToggleInGameRoomThemeJackpot(bool isOn) {
    UIView* panel = _uiContainer._inGameRoomThemeJackpotUI.Get();
    if (!isOn) {
        Show(panel, false);
        return;
    }
    UIs::ISelectedRoomSource* rooms = Rooms();
    std::optional<UIs::SelectedRoom> room = FindSelectedRoom(rooms);
    if (!room) return;
    bool isJackpot = ParseFlag(room->jackpot);
    std::string casinoId = std::to_string(room->casinoId);
    DebugLog(DebugMsgCategory::GameInfo,
             "[" + casinoId + "-" + std::to_string(room->roomIndex) + "]isJackpotStr : " + room->jackpot);
    // The store is asked only for a jackpot room; it logs what it finds.
    bool shown = isJackpot && rooms->HasThemeJackpot(casinoId);
    Show(panel, shown);
    EnterPanel<Data::UIs::DataUIInGameRoomThemeJackpot>(panel, _inGameJackPotAttachmentPt1, _inGameJackPotAttachmentPt2);
}

void UIMgr_UIViewHandler::ToggleInGameRoomSpinProgress(bool isOn) { Show(_uiContainer._inGameRoomSpinProgressUI.Get(), isOn); }

void UIMgr_UIViewHandler::CloseUIInGameRoomThemeJackpot() { PlayOnClose(_uiContainer._inGameRoomThemeJackpotUI.Get()); }

void UIMgr_UIViewHandler::CloseUIInGameJackpotNRanking() { PlayOnClose(_uiContainer._inGameJackpotNRankingUI.Get()); }

}  // namespace Quillamor::Mgrs
