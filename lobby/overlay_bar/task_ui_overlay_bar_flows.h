#pragma once

#include "core/framework/callbacks.h"

// The small flows of the overlay bars' buttons. Each `Init` builds its queue (every step
// Sequential, without progress) and hands it to the task manager.

// "On Click UIOverlayBar_LobbyBottomBar LuckyWheel Btn": the inbox, the lucky wheel, then `cb`.
// `cb` also runs when the queue is aborted before its end, and at once when no queue can run, so
// whoever waits for it (the locked button) is always released.
class TaskUIOverlayBar_LobbyBottomBar_OnClickLuckyWheelBtn {
public:
    CB cb;
    void Init();
};

// The inbox, then the mailbox.
class TaskUIOverlayBar_LobbyTopBar_OnClickPPlayerMailBoxBtn {
public:
    void Init();
};

// The piggy bank, then its popup.
class TaskUIOverlayBar_LobbyTopBar_OnClickPiggyBtn {
public:
    void Init();
};

// "On Click UIOverlayBar Profile Btn": the profile popup on its profile tab.
class TaskUIOverlayBar_LobbyTopBar_OnClickProfileBtn {
public:
    void Init();
};

// "On Click Mission Btn": the missions, then their popup.
class TaskUIOverlayBar_LobbyBottomBar_OnClickMissionBtn {
public:
    void Init();
};
