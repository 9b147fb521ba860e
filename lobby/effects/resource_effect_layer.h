#pragma once

namespace quill::engine {
class GameObject;
class World;
}  // namespace quill::engine

class ResourceCollectManager;

namespace Quillamor::UIs {

// The flying-resources manager of the main scene on `layer` (above the in-room popups): the top
// bar's coin box, the wheel button and the piggy bank of `overlayBar` as its collectors, the upper
// layer they are lifted to, one icon template per kind and the presets per size band.
ResourceCollectManager* BuildResourceEffectLayer(quill::engine::World& world, quill::engine::GameObject* layer,
                                                 quill::engine::GameObject* overlayBar);

}  // namespace Quillamor::UIs
