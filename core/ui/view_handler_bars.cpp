#include <string>

#include "core/ties/view_contracts.h"
#include "core/ui/view_handler.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Mgrs {
namespace {

using Quillamor::UIs::UIView;

// Calls on the bar's object, for every value of `Type` in order, the method named by the prefix
// for that value followed by the value's name.
template <class Type, class PrefixOf>
void RefreshByName(UIView* bar, PrefixOf prefixOf) {
    if (bar == nullptr) return;
    for (int32_t i = 0; i < static_cast<int32_t>(Type::Count); ++i) {
        auto type = static_cast<Type>(i);
        bar->gameObject()->SendMessage(std::string(prefixOf(type)) + std::string(Quillamor::UIs::FunctionTypeName(type)));
    }
}

constexpr auto kUpdate = [](auto) { return "Update"; };

// Calls `call` with one of the overlay bar's bars when both are there.
template <class Bar, class Call>
void OnBar(Quillamor::UIs::OverlayBarView* overlayBar, Bar* (Quillamor::UIs::OverlayBarView::*bar)() const, Call call) {
    if (overlayBar == nullptr) return;
    if (Bar* found = (overlayBar->*bar)()) call(*found);
}

}  // namespace

void UIMgr_UIViewHandler::UpdateUIOverlayLobbyTopBarText() {
    OnBar(GetUIOverlayBar(), &Quillamor::UIs::OverlayBarView::LobbyTopBar,
          [](UIView& bar) { RefreshByName<Quillamor::UIs::UIOverlayBar_LobbyTopBarFunctionType>(&bar, kUpdate); });
}

void UIMgr_UIViewHandler::UpdateUIOverlayLobbyBottomBarText() {
    OnBar(GetUIOverlayBar(), &Quillamor::UIs::OverlayBarView::LobbyBottomBar,
          [](UIView& bar) { RefreshByName<Quillamor::UIs::UIOverlayBar_LobbyBottomBarFunctionType>(&bar, kUpdate); });
}

void UIMgr_UIViewHandler::UpdateUIOverlayInGameBottomBarText() {
    OnBar(GetUIOverlayBar(), &Quillamor::UIs::OverlayBarView::InGameBottomBar,
          [](UIView& bar) { RefreshByName<Quillamor::UIs::UIOverlayBar_InGameBottomBarFunctionType>(&bar, kUpdate); });
}

void UIMgr_UIViewHandler::UpdateUIOverlayInGameBottomBarText(const InGameBottomBarIgnoreDict* ignoreDict) {
    OnBar(GetUIOverlayBar(), &Quillamor::UIs::OverlayBarView::InGameBottomBar, [ignoreDict](UIView& bar) {
        if (!bar.gameObject()->activeInHierarchy()) return;
        RefreshByName<Quillamor::UIs::UIOverlayBar_InGameBottomBarFunctionType>(&bar, [ignoreDict](auto type) {
            return ignoreDict != nullptr && ignoreDict->contains(type) ? "Ignore" : "Update";
        });
    });
}

void UIMgr_UIViewHandler::CustomUpdateUIOverlayLobbyLvText(int customValueInt) {
    OnBar(GetUIOverlayBar(), &Quillamor::UIs::OverlayBarView::LobbyTopBar, [customValueInt](Quillamor::UIs::LobbyTopBarView& topBar) {
        if (customValueInt == -1) {
            topBar.UpdateLvNumber();
        } else {
            topBar.CustomUpdateLvNumber(customValueInt);
        }
    });
}

void UIMgr_UIViewHandler::resetTopBar() {
    OnBar(GetUIOverlayBar(), &Quillamor::UIs::OverlayBarView::LobbyTopBar,
          [](Quillamor::UIs::LobbyTopBarView& topBar) { topBar.resetProgressBarValue(); });
}

void UIMgr_UIViewHandler::EraseUIOverlayInGameBottomBarTotalWinText() {
    OnBar(GetUIOverlayBar(), &Quillamor::UIs::OverlayBarView::InGameBottomBar,
          [](Quillamor::UIs::InGameBottomBarView& bar) { bar.IgnoreTotalWin(); });
}

void UIMgr_UIViewHandler::LightenButtons() {
    OnBar(GetUIOverlayBar(), &Quillamor::UIs::OverlayBarView::InGameBottomBar,
          [](Quillamor::UIs::InGameBottomBarView& bar) { bar.LightenButtons(); });
}

void UIMgr_UIViewHandler::DarkenButtons() {
    OnBar(GetUIOverlayBar(), &Quillamor::UIs::OverlayBarView::InGameBottomBar,
          [](Quillamor::UIs::InGameBottomBarView& bar) { bar.DarkenButtons(); });
}

void UIMgr_UIViewHandler::SwitchBottomBar(bool isLobby) {
    if (Quillamor::UIs::OverlayBarView* overlayBar = GetUIOverlayBar()) overlayBar->SwitchBottomBar(isLobby);
}

}  // namespace Quillamor::Mgrs
