#pragma once

#include "platform/engine/component_registry.h"

namespace quill::audio {

// Makes the audio component types buildable from templates and content bundles.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace quill::audio
