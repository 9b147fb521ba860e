/*
 * Maps the overlay bars' enum values to the names from which the view handler builds method names.
 * Each overload picks its own table and shares one bounds-checked lookup.
 */
#include "core/ui/overlay_bar_function_types.h"

#include <array>
#include <cstddef>

namespace Quillamor::UIs {
namespace {

template <class Type, size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, Type type) {
    // A negative value turns into a huge index here, so it fails the same test as one past the
    // end; `Count` (9 for the top bar) also gives an empty name.
    auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : std::string_view{};
}

// The position is the enum value, so the order here must match the enum's.
constexpr std::array<std::string_view, 9> kLobbyTopBarNames = {
    "Coin", "PlayerName", "Icon", "InboxCount", "LvExp", "VIPExp", "PiggyBankProgress", "LvNumber", "VIPNumber"};
constexpr std::array<std::string_view, 2> kLobbyBottomBarNames = {"MissionCount", "FreeWheelCount"};
constexpr std::array<std::string_view, 4> kInGameBottomBarNames = {"LineCount", "BetAmount", "TotalBet", "TotalWin"};

}  // namespace

std::string_view FunctionTypeName(UIOverlayBar_LobbyTopBarFunctionType type) { return NameIn(kLobbyTopBarNames, type); }
std::string_view FunctionTypeName(UIOverlayBar_LobbyBottomBarFunctionType type) {
    return NameIn(kLobbyBottomBarNames, type);
}
std::string_view FunctionTypeName(UIOverlayBar_InGameBottomBarFunctionType type) {
    return NameIn(kInGameBottomBarNames, type);
}

}  // namespace Quillamor::UIs
