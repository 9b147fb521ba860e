#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/handles.h"
#include "platform/engine/template.h"

namespace quill::engine {
class World;
}

namespace Quillamor::Mgrs {

// Builds a widget's object from its template under `parent`, at scale one, position zero and a
// square size of `side`. Null, with an error under UI naming `what`, when the object has no
// `typeName` component (that object is destroyed again).
quill::engine::GameObject* InstantiateWidgetObject(quill::engine::World& world, const quill::engine::Template& prefab,
                                                   quill::engine::GameObject* parent, float side, std::string_view what,
                                                   bool (*hasWidget)(const quill::engine::GameObject&));

// The widget component of type T built as above, or null.
template <class T>
T* InstantiateWidget(quill::engine::World& world, const quill::engine::Template& prefab, quill::engine::GameObject* parent, float side,
                     std::string_view what) {
    quill::engine::GameObject* object = InstantiateWidgetObject(
        world, prefab, parent, side, what, [](const quill::engine::GameObject& o) { return o.GetComponent<T>() != nullptr; });
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The widget kept in `widget`, built as above on first use; null while there is no template or
// the template makes none.
template <class T>
T* WidgetMadeOnce(quill::engine::Ref<T>& widget, quill::engine::World& world, const std::shared_ptr<quill::engine::Template>& prefab,
                  quill::engine::GameObject* parent, float side, std::string_view what) {
    if (!widget && prefab) widget = InstantiateWidget<T>(world, *prefab, parent, side, what);
    return widget.Get();
}

}  // namespace Quillamor::Mgrs
