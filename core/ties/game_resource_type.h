#pragma once

// What flies when the player gains something. Core names it so the button bases and the slot
// room can ask for a flight without knowing the effect that plays it.
enum class GameResourceType { None = -1, Coin = 0, LvExp = 1, VipExp = 2, FreeWheel = 3, ProgressBar = 4, piggyBank = 5 };

// The size band of one effect; the presets decide how many icons each band shows.
enum class GameResourceDataModel { m5 = 0, m10 = 1, m25 = 2, m50 = 3, m75 = 4, m100 = 5, m200 = 6, m500 = 7 };
