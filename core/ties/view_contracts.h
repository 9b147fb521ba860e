#pragma once

#include <cstdint>

#include "core/ties/resource_flight_ends.h"
#include "core/ui/generic_ui_view_with_data.h"
#include "core/ui/ui_view.h"

// What the view handler calls on the screens of the other subsystems: each of those screens
// derives the abstract base below that names it, so the handler's container stays typed.
namespace Quillamor::UIs {

// The login screen (`UIMain`).
class LoginScreenView : public UIView {
public:
    enum class UIMode : int32_t { PreLogin = 0, Login = 1, LoginLoading = 2 };
    virtual void reset() = 0;
};

// The lobby top bar (`UIOverlayBar_LobbyTopBar`); it also answers the "Update…" names of
// `UIOverlayBar_LobbyTopBarFunctionType`.
class LobbyTopBarView : public UIView {
public:
    virtual void UpdateLvNumber() = 0;
    virtual void CustomUpdateLvNumber(int lvNum) = 0;
    virtual void resetProgressBarValue() = 0;
};

// The in-room bottom bar (`UIOverlayBar_InGameBottomBar`); it also answers the "Update…" and
// "Ignore…" names of `UIOverlayBar_InGameBottomBarFunctionType`.
class InGameBottomBarView : public UIView {
public:
    virtual void IgnoreTotalWin() = 0;
    virtual void LightenButtons() = 0;
    virtual void DarkenButtons() = 0;
};

// The overlay bar (`UIOverlayBar`) and its bars; the lobby bottom bar answers the "Update…" names
// of `UIOverlayBar_LobbyBottomBarFunctionType`.
class OverlayBarView : public UIView {
public:
    virtual void reset() = 0;
    virtual void playEntry() = 0;
    virtual void playExit() = 0;
    virtual void SwitchBottomBar(bool isLobby) = 0;
    virtual LobbyTopBarView* LobbyTopBar() const = 0;
    virtual UIView* LobbyBottomBar() const = 0;
    virtual InGameBottomBarView* InGameBottomBar() const = 0;
};

// An in-room side panel entered with its record R (`UIInGameJackpotNRanking`,
// `UIInGameRoomThemeJackpot`).
template <class R>
class InGamePanelView : public GenericUIViewWithData<R> {
public:
    virtual void PlayOnCloseAnimation() = 0;
};

// The spin-progress bar a room theme shows, as the others reach it: the collector its flying items
// land on (`UIInGameRoomSpinProgress_BaseProgressBarHandler`).
class SpinProgressBarView : public quill::engine::Component {
public:
    // Null until the bar's first frame has found or added it.
    virtual Quillamor::Effects::ResourceCollectorBase* ResCollector() const = 0;
};

// The in-room spin-progress panel (`UIInGameRoomSpinProgress`) with the bar of the room's theme.
class InGameRoomSpinProgressView : public UIView {
public:
    // Null while the room's theme has no bar or the panel is hidden.
    virtual SpinProgressBarView* currentProgressBar() const = 0;
};

}  // namespace Quillamor::UIs
