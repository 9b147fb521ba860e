#pragma once

#include <memory>

class SceneSlotConfig;

namespace Quillamor::Mgrs {

// The theme the room plays, for the room's parts that the theme's scene manager does not own (the
// reels and the spin handlers): that manager provides it (`Frameworks::Provide<IRoomThemeSource>(this)`) while it lives.
class IRoomThemeSource {
public:
    virtual ~IRoomThemeSource() = default;
    // Null while the theme scene has no record.
    virtual std::shared_ptr<SceneSlotConfig> RoomTheme() const = 0;
    // The theme's free-spin look on (a series is awarded) or off (it has ended).
    virtual void ToogleFreeSpinEffect(bool isOn) = 0;
};

}  // namespace Quillamor::Mgrs
