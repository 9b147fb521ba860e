#pragma once

#include "platform/engine/component.h"

namespace Quillamor::UIs {

// A player of designer-made tween presets on its object (a logo's spin and pulse). Screens below
// the lobby restart and rewind them without knowing the presets; the players themselves live with
// the lobby's effects and derive this.
class PresetPlayer : public quill::engine::Component {
public:
    // Rewinds, then plays from the start.
    virtual void replay() = 0;
    // Stops every preset and puts back what each one moved.
    virtual void reset() = 0;
    virtual void playAnimation() = 0;
};

}  // namespace Quillamor::UIs
