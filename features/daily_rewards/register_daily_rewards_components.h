#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the daily-login and level-up popups, their tiles and boxes buildable from the game's
// templates, with their pictures and the info box's machine. Call once per
// world before loading their templates.
void RegisterDailyRewardComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
