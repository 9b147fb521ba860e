#pragma once

#include "platform/engine/component.h"

namespace Quillamor::Events {

// An effect that draws the eye to a button while it can be clicked (a pulsing glow). The button
// bases switch it with their enable switch; the effects themselves live with the lobby's widgets
// and derive this.
class AttentionEffect : public quill::engine::Component {
public:
    virtual void triggerEffect(bool isOn) = 0;
};

}  // namespace Quillamor::Events
