#pragma once

#include <memory>

#include "platform/engine/template.h"

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Makes the lobby screen's component types buildable from the game's templates. Call once per
// world before loading the lobby's templates, after the lobby widgets (`RegisterLobbyWidgetComponents`).
void RegisterLobbyScreenComponents(quill::engine::World& world);

// The lobby's template from the content folder, with what it names registered first: the tile's
// part machines ("OnFinishDL", "OnInteract", "OnOpen", "OnClose", each back to rest), the end
// arrows' machine ("OnEnter", "OnExit", each fading the arrow's canvas group) and the
// casino tile's template. Null, with an error on the console, when a file cannot be read.
std::shared_ptr<quill::engine::Template> LoadLobbyTemplate(quill::engine::World& world);

}  // namespace Quillamor::UIs
