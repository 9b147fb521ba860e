#pragma once

#include <string_view>

#include "core/ties/game_resource_type.h"
#include "platform/engine/component.h"

namespace Quillamor::Effects {

// A place flying icons start from (a claim button, a popup, a landed symbol). The lobby's
// flying-resources source derives it; core and the slot room hold and register it through this.
class ResourceCreatorBase : public quill::engine::Component {
public:
    virtual GameResourceType Type() const = 0;
    virtual void SetType(GameResourceType value) = 0;
};

// A display flying icons land on (the coin box, the wheel button, a spin-progress bar). The
// lobby's flying-resources destination derives it.
class ResourceCollectorBase : public quill::engine::Component {
public:
    // The kind of icon it takes.
    virtual GameResourceType Type() const = 0;
    virtual void SetType(GameResourceType value) = 0;
};

// The component type the lobby registers its collector under, for a display that adds one where
// its layout has none (the spin-progress bar).
inline constexpr std::string_view kResourceCollectorType = "ResourceCollector";

}  // namespace Quillamor::Effects
