#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {

// Shows or hides a template object the wheel may lack.
inline void ShowObject(const quill::engine::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace Quillamor::UIs
