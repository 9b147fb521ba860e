#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quillamor::UIs {

// The room the player has chosen, as the in-room panels need it; the room's flags are the
// server's texts.
struct SelectedRoom {
    int32_t casinoId = 0;
    int32_t roomIndex = 0;
    std::string tournament;
    std::string jackpot;
};

// What the view handler asks of the game-data store about the chosen room. The store registers
// its implementation with `Frameworks::Provide<ISelectedRoomSource>(this)` when created.
class ISelectedRoomSource {
public:
    virtual ~ISelectedRoomSource() = default;
    // The selected casino's selected room; empty when there is none.
    virtual std::optional<SelectedRoom> FindSelectedRoom() const = 0;
    // Whether the theme-jackpot list has an entry for the casino.
    virtual bool HasThemeJackpot(const std::string& casinoId) = 0;
};

}  // namespace Quillamor::UIs
