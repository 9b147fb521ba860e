#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/template.h"

namespace Quillamor::Mgrs {

// Builds a popup's object from its template under `holder` (the template's own local placement,
// not its world position). Null, with an error on the console, when the template or the holder is
// missing or the built object has no `typeName` popup on it (that object is destroyed again).
quill::engine::GameObject* InstantiatePopupObject(const std::shared_ptr<quill::engine::Template>& prefab,
                                                  quill::engine::GameObject* holder, std::string_view typeName,
                                                  bool (*hasPopup)(const quill::engine::GameObject&));

// The popup component of type T built from `prefab` under `holder`, or null as above.
template <class T>
T* InstantiatePopup(const std::shared_ptr<quill::engine::Template>& prefab, quill::engine::GameObject* holder) {
    quill::engine::GameObject* object =
        InstantiatePopupObject(prefab, holder, T::kTypeName,
                               [](const quill::engine::GameObject& o) { return o.GetComponent<T>() != nullptr; });
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace Quillamor::Mgrs
