#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the daily-login and level-up popups buildable from the game's templates. Call once per
// world before loading their templates.
void RegisterDailyRewardComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
