#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math_types.h"

namespace quill::ui {

using engine::Color;

// What images and labels share: a colour with alpha, and whether the graphic takes taps (a tap
// target blocks what lies below it, button or not).
class Graphic : public engine::Component {
public:
    bool raycastTarget = true;

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

protected:
    void GraphicFields(engine::FieldVisitor& v) {
        v("color", _color);
        v("raycastTarget", raycastTarget);
    }

private:
    Color _color;
};

}  // namespace quill::ui
