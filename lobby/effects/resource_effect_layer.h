#pragma once

namespace quill::engine {
class GameObject;
class World;
}  // namespace quill::engine

class ResourceCollectManager;

namespace Quillamor::UIs {

// The flying-resources manager of the main scene on `layer` (above the in-room popups), from its
// template (the upper layer collectors are lifted to, one icon template per kind, the presets per
// size band), with the collectors of `overlayBar`'s template (the top bar's coin box, the wheel
// button, the piggy bank) as its default displays. Null, with a line, when the template is missing.
ResourceCollectManager* BuildResourceEffectLayer(quill::engine::World& world, quill::engine::GameObject* layer,
                                                 quill::engine::GameObject* overlayBar);

}  // namespace Quillamor::UIs
