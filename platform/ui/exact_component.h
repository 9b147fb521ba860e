#pragma once

#include <type_traits>

#include "platform/engine/game_object.h"

namespace quill::ui {

// The component if it is exactly of type T, a final UI type met on every node of every walk
// (canvas, rect, raycaster, group). The type name is compared first, a few bytes, and the cast
// made only when it matches: dynamic casts of every component were most of a walk's time.
template <class T>
T* AsExactly(engine::Component& component) {
    static_assert(std::is_final_v<T>, "only a final type is matched exactly");
    return component.TypeName() == T::kTypeName ? dynamic_cast<T*>(&component) : nullptr;
}

template <class T>
T* ExactComponent(const engine::GameObject& object) {
    for (const auto& component : object.components())
        if (T* t = AsExactly<T>(*component)) return t;
    return nullptr;
}

}  // namespace quill::ui
