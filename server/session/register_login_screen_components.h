#pragma once

#include "platform/engine/world.h"

namespace Quillamor::UIs {

// The login screen's components, for its template.
void RegisterLoginScreenComponents(quill::engine::World& world);

}  // namespace Quillamor::UIs
