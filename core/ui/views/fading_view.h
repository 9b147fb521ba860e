#pragma once

#include "core/ui/views/ui_fading.h"

namespace quill::engine {
class GameObject;
}

namespace Quillamor::UIs {

// Builds the fading view under `parent` (a layer above every screen): the view with its fade
// driver and state machine on an object that stays active, and the full-screen black image it
// fades, hidden until a fade shows it. While shown the image takes the taps meant for what lies
// below it.
UIFading* BuildFadingView(quill::engine::GameObject& parent);

}  // namespace Quillamor::UIs
