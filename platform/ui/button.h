#pragma once

#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/ui/graphic.h"

namespace quill::ui {

// A control that reports taps. Taps come only through the input path (`Tap`, `TapAt`, `Press`
// and `Release` in tap.h), which checks that a tap can reach the button. The pointer-down and -up
// events come with every press and release that reaches it; the click comes on a release that
// still reaches it. The target graphic is the one a renderer tints to show the button's state.
class Button : public engine::Component {
    QUILL_COMPONENT(Button)
public:
    bool interactable = true;
    engine::Ref<Graphic> targetGraphic;
    engine::Delegate<> onClick;
    engine::Delegate<> onPointerDown;
    engine::Delegate<> onPointerUp;

    void Fields(engine::FieldVisitor& v) override {
        v("interactable", interactable);
        v("targetGraphic", targetGraphic);
    }
    bool pressed() const { return _pressed; }

protected:
    // A press does not outlive the button's leaving the screen.
    void OnDisable() override { _pressed = false; }

private:
    friend bool Press(Button& button);
    friend bool Release(Button& button);
    friend bool Cancel(Button& button);
    bool _pressed = false;
};

}  // namespace quill::ui
