#pragma once

// The login chains: the login loading steps without the bar, behind the loading screen and the
// fades, to the lobby. They leave the login screen, the game stage and the loading time alone.
// Each `Init` builds its queue, hands it to the task manager and starts the lobby ambience.

// "On Click Device Login Btn": the device login.
class TaskUIMain_OnClickDeviceBtn {
public:
    void Init();
};

// "On Click FB Login Btn": the Facebook sign-in, then the Facebook login.
class TaskUIMain_OnClickFBLoginBtn {
public:
    void Init();
};

// "On Click Apple Login Btn": the Apple login with the Apple identity the Apple login manager
// already holds.
class TaskUIMain_OnClickAppleLoginBtn {
public:
    void Init();
};
