#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// A row of a store tab made from its template under its container (its local placement kept) and
// shown; null, with a console error naming `what`, when there is no template or container or the
// template lacks the row's component.
template <class T>
T* InstantiateSlot(quill::engine::World& world, const std::shared_ptr<quill::engine::Template>& prefab,
                   quill::engine::GameObject* container, std::string_view what) {
    if (prefab == nullptr || container == nullptr) {
        quill::engine::Console::Error("The store has no template or place for its " + std::string(what));
        return nullptr;
    }
    quill::engine::GameObject* object = world.Instantiate(*prefab, container);
    T* slot = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (slot == nullptr) {
        quill::engine::Console::Error("The template '" + prefab->name() + "' makes no " + std::string(what));
        if (object != nullptr) world.Destroy(object);
        return nullptr;
    }
    object->SetActive(true);
    return slot;
}

// Shows an optional badge image.
inline void ShowBadge(const quill::engine::Ref<quill::ui::Image>& badge, bool shown) {
    if (badge) badge->gameObject()->SetActive(shown);
}

// Writes an optional label.
inline void SetLabel(const quill::engine::Ref<quill::ui::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// Destroys the rows of an earlier build and forgets them.
template <class T>
void DestroySlots(quill::engine::World& world, std::vector<quill::engine::Ref<T>>& slots) {
    for (const auto& slot : slots)
        if (slot) world.Destroy(slot->gameObject());
    slots.clear();
}

}  // namespace Quillamor::UIs
