#include <string>

#include "core/ui/contract_of.h"
#include "core/ui/view_contracts.h"
#include "core/ui/view_handler.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Mgrs {
namespace {

using UIs::UIView;

// Calls on the bar's object, for every value of `Type` in order, the method named by the prefix
// for that value followed by the value's name.
template <class Type, class PrefixOf>
void RefreshByName(UIView* bar, PrefixOf prefixOf) {
    if (bar == nullptr) return;
    for (int32_t i = 0; i < static_cast<int32_t>(Type::Count); ++i) {
        auto type = static_cast<Type>(i);
        bar->gameObject()->SendMessage(std::string(prefixOf(type)) + std::string(UIs::FunctionTypeName(type)));
    }
}

constexpr auto kUpdate = [](auto) { return "Update"; };

}  // namespace

void UIMgr_UIViewHandler::UpdateUIOverlayLobbyTopBarText() {
    if (UIs::IUIOverlayBar* overlayBar = OverlayBar())
        RefreshByName<UIs::UIOverlayBar_LobbyTopBarFunctionType>(overlayBar->LobbyTopBar(), kUpdate);
}

void UIMgr_UIViewHandler::UpdateUIOverlayLobbyBottomBarText() {
    if (UIs::IUIOverlayBar* overlayBar = OverlayBar())
        RefreshByName<UIs::UIOverlayBar_LobbyBottomBarFunctionType>(overlayBar->LobbyBottomBar(), kUpdate);
}

void UIMgr_UIViewHandler::UpdateUIOverlayInGameBottomBarText() {
    if (UIs::IUIOverlayBar* overlayBar = OverlayBar())
        RefreshByName<UIs::UIOverlayBar_InGameBottomBarFunctionType>(overlayBar->InGameBottomBar(), kUpdate);
}

void UIMgr_UIViewHandler::UpdateUIOverlayInGameBottomBarText(const InGameBottomBarIgnoreDict* ignoreDict) {
    UIs::IUIOverlayBar* overlayBar = OverlayBar();
    UIView* bar = overlayBar != nullptr ? overlayBar->InGameBottomBar() : nullptr;
    if (bar == nullptr || !bar->gameObject()->activeInHierarchy()) return;
    RefreshByName<UIs::UIOverlayBar_InGameBottomBarFunctionType>(bar, [ignoreDict](auto type) {
        return ignoreDict != nullptr && ignoreDict->contains(type) ? "Ignore" : "Update";
    });
}

namespace {

using UIs::IUIOverlayBar;
using UIs::IUIOverlayBarInGameBottomBar;
using UIs::IUIOverlayBarLobbyTopBar;

// Calls `call` with one of the overlay bar's bars, narrowed to what it must offer.
template <class Contract, class Call>
void OnBar(IUIOverlayBar* overlayBar, UIView* (IUIOverlayBar::*bar)() const, Call call) {
    if (overlayBar == nullptr) return;
    if (auto* contract = UIs::ContractOf<Contract>((overlayBar->*bar)())) call(*contract);
}

}  // namespace

void UIMgr_UIViewHandler::CustomUpdateUIOverlayLobbyLvText(int customValueInt) {
    OnBar<IUIOverlayBarLobbyTopBar>(OverlayBar(), &IUIOverlayBar::LobbyTopBar, [customValueInt](auto& topBar) {
        if (customValueInt == -1) {
            topBar.UpdateLvNumber();
        } else {
            topBar.CustomUpdateLvNumber(customValueInt);
        }
    });
}

void UIMgr_UIViewHandler::resetTopBar() {
    OnBar<IUIOverlayBarLobbyTopBar>(OverlayBar(), &IUIOverlayBar::LobbyTopBar,
                                    [](auto& topBar) { topBar.resetProgressBarValue(); });
}

void UIMgr_UIViewHandler::EraseUIOverlayInGameBottomBarTotalWinText() {
    OnBar<IUIOverlayBarInGameBottomBar>(OverlayBar(), &IUIOverlayBar::InGameBottomBar,
                                        [](auto& bar) { bar.IgnoreTotalWin(); });
}

void UIMgr_UIViewHandler::LightenButtons() {
    OnBar<IUIOverlayBarInGameBottomBar>(OverlayBar(), &IUIOverlayBar::InGameBottomBar,
                                        [](auto& bar) { bar.LightenButtons(); });
}

void UIMgr_UIViewHandler::DarkenButtons() {
    OnBar<IUIOverlayBarInGameBottomBar>(OverlayBar(), &IUIOverlayBar::InGameBottomBar,
                                        [](auto& bar) { bar.DarkenButtons(); });
}

void UIMgr_UIViewHandler::SwitchBottomBar(bool isLobby) {
    if (UIs::IUIOverlayBar* overlayBar = OverlayBar()) overlayBar->SwitchBottomBar(isLobby);
}

}  // namespace Quillamor::Mgrs
