#pragma once

// UI layer 3 as the screen dump shows it while the login screen of a player with no saved login
// waits for the game config: both sign-in buttons, input off, the loading panel hidden.
inline constexpr const char* kWaitingLoginScreenDump =
    "canvas UILayer3 order=20  raycaster off\n"
    "  UIMain  group a=1\n"
    "    Background  image='' a=1\n"
    "    AppLogo  image='' a=1\n"
    "      Title  text=\"QUILLAMOR SLOTS\"\n"
    "    FacebookButton  image='' a=1  button(raycaster off)\n"
    "      Caption  text=\"FACEBOOK\"\n"
    "    PlayNowButton  image='' a=1  button(raycaster off)\n"
    "      Caption  text=\"PLAY NOW\"\n"
    "    LoadingPanel\n"
    "      BottomBG  image='' a=0.5\n"
    "      ProgressBar  image='' a=0\n"
    "        Fill  image='' a=0 fill=0\n"
    "          Tail  image='' a=0\n"
    "      Percent  text=\"0 %\"\n";
