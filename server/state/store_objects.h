#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::Mgrs {

class GameMgr;
class PlayerMgr;
class PromotionMgr;

// The game store on its own object with every handler beside it and named in its fields, as the
// main scene holds it, and the stores' side of a room-scene switch (`RoomSceneSwitchStores`).
GameMgr* BuildGameMgr(quill::engine::World& world);

// The player store likewise; its VIP badge pictures are left for the content to set.
PlayerMgr* BuildPlayerMgr(quill::engine::World& world);

// The promotion manager on its own object; the lobby sets its banner carousel.
PromotionMgr* BuildPromotionMgr(quill::engine::World& world);

}  // namespace Quillamor::Mgrs
