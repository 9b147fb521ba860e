#include "lobby/overlay_bar/player_icon_placement.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"

UIElement_PlayerIcon* PlacePlayerIcon(const quill::engine::Template& prefab, quill::engine::GameObject& place, float side) {
    quill::engine::GameObject* object = place.world().Instantiate(prefab, &place);
    auto* created = object != nullptr ? object->GetComponent<UIElement_PlayerIcon>() : nullptr;
    if (created == nullptr) return nullptr;
    object->transform().localScale = {1, 1, 1};
    object->transform().localPosition = {0, 0, 0};
    if (auto* rect = object->GetComponent<quill::ui::RectTransform>()) {
        rect->anchoredPosition = {0, 0};
        rect->sizeDelta = {side, side};
    }
    return created;
}
