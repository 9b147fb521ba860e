#pragma once

#include <cstdint>
#include <string_view>

// What each overlay bar refreshes: the view handler calls, on the bar's object, the method named
// "Update" (or "Ignore") followed by a value's name, for every value below `Count` in order.
namespace Quillamor::UIs {

enum class UIOverlayBar_LobbyTopBarFunctionType : int32_t {
    Coin = 0,
    PlayerName = 1,
    Icon = 2,
    InboxCount = 3,
    LvExp = 4,
    VIPExp = 5,
    PiggyBankProgress = 6,
    LvNumber = 7,
    VIPNumber = 8,
    Count = 9,
};

enum class UIOverlayBar_LobbyBottomBarFunctionType : int32_t {
    MissionCount = 0,
    FreeWheelCount = 1,
    Count = 2,
};

enum class UIOverlayBar_InGameBottomBarFunctionType : int32_t {
    LineCount = 0,
    BetAmount = 1,
    TotalBet = 2,
    TotalWin = 3,
    Count = 4,
};

// A value's enum name ("PiggyBankProgress"); empty for a value outside the enum.
std::string_view FunctionTypeName(UIOverlayBar_LobbyTopBarFunctionType type);
std::string_view FunctionTypeName(UIOverlayBar_LobbyBottomBarFunctionType type);
std::string_view FunctionTypeName(UIOverlayBar_InGameBottomBarFunctionType type);

}  // namespace Quillamor::UIs
