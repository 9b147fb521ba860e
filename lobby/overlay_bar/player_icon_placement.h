#pragma once

#include "lobby/widgets/ui_element_player_icon.h"
#include "platform/engine/template.h"

namespace quill::engine {
class GameObject;
}

// A player icon made from `prefab` under `place`, at its origin, scale 1 and `side` x `side` in
// size (the overlay bar's player and notice faces). Null when the template makes no icon.
UIElement_PlayerIcon* PlacePlayerIcon(const quill::engine::Template& prefab, quill::engine::GameObject& place, float side);
