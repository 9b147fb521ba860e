#pragma once

namespace quill::engine {
class GameObject;
class World;
}  // namespace quill::engine

class UIOverlayBar;

namespace Quillamor::UIs {

// Makes the overlay bars' components and the info boxes' clips buildable from the game's
// templates (the shared widgets too).
void RegisterOverlayBarComponents(quill::engine::World& world);

// The overlay bar from its template in the content folder (`screens/UIOverlayBar.template.json`)
// under `layer`, hidden until the lobby first shows it, with what the template names registered
// first: its components, the info boxes' machine "OverlayBarInfoBox", the player icon's
// template and the mega-jackpot row's digit sprites. Null, with an error on the console, when the
// file cannot be read.
UIOverlayBar* BuildOverlayBar(quill::engine::World& world, quill::engine::GameObject* layer);

}  // namespace Quillamor::UIs
