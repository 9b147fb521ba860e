#pragma once

#include <cstdint>

namespace Quillamor::UIs {

class UIView;

// What the view handler calls on the screens of the other subsystems. Each of those screens
// derives `UIView` and the contract below that names it; the handler reaches them through the
// views set in its container and narrows them to these contracts.

// The login screen (`UIMain`).
class IUIMain {
public:
    enum class UIMode : int32_t { PreLogin = 0, Login = 1, LoginLoading = 2 };
    virtual ~IUIMain() = default;
    virtual void reset() = 0;
};

// The overlay bar (`UIOverlayBar`) and the views of its bars, each of which also answers the
// "Update…" (and, in a room, "Ignore…") methods by name.
class IUIOverlayBar {
public:
    virtual ~IUIOverlayBar() = default;
    virtual void reset() = 0;
    virtual void playEntry() = 0;
    virtual void playExit() = 0;
    virtual void SwitchBottomBar(bool isLobby) = 0;
    virtual UIView* LobbyTopBar() const = 0;
    virtual UIView* LobbyBottomBar() const = 0;
    virtual UIView* InGameBottomBar() const = 0;
};

// The lobby top bar (`UIOverlayBar_LobbyTopBar`).
class IUIOverlayBarLobbyTopBar {
public:
    virtual ~IUIOverlayBarLobbyTopBar() = default;
    virtual void UpdateLvNumber() = 0;
    virtual void CustomUpdateLvNumber(int lvNum) = 0;
    virtual void resetProgressBarValue() = 0;
};

// The in-room bottom bar (`UIOverlayBar_InGameBottomBar`).
class IUIOverlayBarInGameBottomBar {
public:
    virtual ~IUIOverlayBarInGameBottomBar() = default;
    virtual void IgnoreTotalWin() = 0;
    virtual void LightenButtons() = 0;
    virtual void DarkenButtons() = 0;
};

// The two in-room side panels (`UIInGameJackpotNRanking`, `UIInGameRoomThemeJackpot`); each is
// also a `GenericUIViewWithData` of its record.
class IUIInGamePanel {
public:
    virtual ~IUIInGamePanel() = default;
    virtual void PlayOnCloseAnimation() = 0;
};

}  // namespace Quillamor::UIs
