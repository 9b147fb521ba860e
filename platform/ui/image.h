#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace quill::ui {

enum class ImageType : int32_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : int32_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite drawn in its rect; without a sprite, a plain rectangle of its colour. A filled image
// shows `fillAmount` of itself, cut along the fill method from the fill origin (for the horizontal
// method 0 is the left, 1 the right; for vertical 0 the bottom, 1 the top; for radial methods the
// corner or edge the sweep starts from).
class Image : public Graphic {
    QUILL_COMPONENT(Image)
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int32_t fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void Fields(engine::FieldVisitor& v) override;
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);  // kept within 0..1
    // Sizes the rect to the sprite's pixels, with both anchors at the lower anchor so the size is
    // the rect's whatever the parent. Nothing without a sprite or a rect transform.
    void SetNativeSize();

private:
    float _fillAmount = 1;
};

}  // namespace quill::ui
