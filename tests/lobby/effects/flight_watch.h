#pragma once

#include <string>
#include <vector>

#include "lobby/effects/resource_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"

namespace Quillamor::Effects::Testing {

// What a flight shows in a world: the icons flying (the inactive templates are not among them)
// and the gained amounts rising.
inline std::vector<ResourceObject*> FlyingIcons(const quill::engine::World& world) {
    std::vector<ResourceObject*> icons;
    for (auto* icon : world.FindObjectsOfType<ResourceObject>())
        if (icon->gameObject()->activeInHierarchy() && !icon->gameObject()->destroying()) icons.push_back(icon);
    return icons;
}

inline std::vector<std::string> AmountTexts(const quill::engine::World& world) {
    std::vector<std::string> texts;
    for (auto* text : world.FindObjectsOfType<quill::ui::Text>())
        if (text->gameObject()->name() == "amountText" && !text->gameObject()->destroying()) texts.push_back(text->text);
    return texts;
}

// Flying icons that were not counted before, each marked so it counts once.
inline std::vector<ResourceObject*> NewlyFlying(const quill::engine::World& world) {
    std::vector<ResourceObject*> fresh;
    for (auto* icon : FlyingIcons(world))
        if (icon->gameObject()->name() != "counted") {
            icon->gameObject()->SetName("counted");
            fresh.push_back(icon);
        }
    return fresh;
}

}  // namespace Quillamor::Effects::Testing
