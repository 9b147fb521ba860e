#include "core/ties/view_contracts.h"
#include "core/ui/refresh_by_name.h"
#include "core/ui/view_handler.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Mgrs {
namespace {

using Quillamor::UIs::RefreshByName;
using Quillamor::UIs::UIView;
using Quillamor::UIs::UpdateByName;

// Calls `call` with one of the overlay bar's bars when both are there.
template <class Bar, class Call>
void OnBar(Quillamor::UIs::OverlayBarView* overlayBar, Bar* (Quillamor::UIs::OverlayBarView::*bar)() const, Call call) {
    if (overlayBar == nullptr) return;
    if (Bar* found = (overlayBar->*bar)()) call(*found);
}

}  // namespace

void UIMgr_UIViewHandler::UpdateUIOverlayLobbyTopBarText() {
    OnBar(GetUIOverlayBar(), &Quillamor::UIs::OverlayBarView::LobbyTopBar,
          [](UIView& bar) { UpdateByName<Quillamor::UIs::UIOverlayBar_LobbyTopBarFunctionType>(&bar); });
}

void UIMgr_UIViewHandler::UpdateUIOverlayLobbyBottomBarText() {
    OnBar(GetUIOverlayBar(), &Quillamor::UIs::OverlayBarView::LobbyBottomBar,
          [](UIView& bar) { UpdateByName<Quillamor::UIs::UIOverlayBar_LobbyBottomBarFunctionType>(&bar); });
}

void UIMgr_UIViewHandler::UpdateUIOverlayInGameBottomBarText() {
    OnBar(GetUIOverlayBar(), &Quillamor::UIs::OverlayBarView::InGameBottomBar,
          [](UIView& bar) { UpdateByName<Quillamor::UIs::UIOverlayBar_InGameBottomBarFunctionType>(&bar); });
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
