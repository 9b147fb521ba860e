#pragma once

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {

// The arrow at one end of the lobby's rows, shown while there is more to scroll towards it: it
// slides in ("OnEnter") and out ("OnExit"); the first showing of a hidden arrow only activates it.
class UILobbyScrollViewBorder : public quill::engine::Component {
    QUILL_COMPONENT(UILobbyScrollViewBorder)
public:
    quill::engine::Ref<quill::anim::Animator> _animator;

    void Toogle(bool isOn);
    bool isOn() const { return _isOn; }

    void Fields(quill::engine::FieldVisitor& v) override { v("_animator", _animator); }

private:
    bool _isOn = false;
};

}  // namespace Quillamor::UIs
