#pragma once

#include "platform/engine/component_registry.h"

namespace quill::anim {

// Makes the animation component types buildable from templates and content bundles.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace quill::anim
