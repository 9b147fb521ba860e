#pragma once

#include <memory>

#include "platform/engine/template.h"

namespace Quillamor::Mgrs {

// The bonus pick game's template belongs to the room's theme, not to the popup handler: the slot
// room's scene manager provides it (`Frameworks::Provide<IBonusGamePrefabSource>(this)`) while a
// room is loaded. No provider, or a theme without one, means the room has no bonus game to show.
class IBonusGamePrefabSource {
public:
    virtual ~IBonusGamePrefabSource() = default;
    // The current theme's bonus-game template (`_slotSceneConfig._uiBonusGamePrefab`); may be null.
    virtual std::shared_ptr<quill::engine::Template> UIBonusGamePrefab() const = 0;
};

}  // namespace Quillamor::Mgrs
