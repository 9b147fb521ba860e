#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"

class SceneSlotConfig;

namespace Quillamor::Mgrs {

// The room's backgrounds and foreground, each a list of images set in the theme's scene, dressed
// in the theme's four skin sprites.
class SlotSceneMgr_ChangeSkinHandler : public quill::engine::Component {
    QUILL_COMPONENT(SlotSceneMgr_ChangeSkinHandler)
public:
    using Images = std::vector<quill::engine::Ref<quill::ui::Image>>;

    Images _leftBgImgs;
    Images _rightBgImgs;
    Images _midBgImgs;
    Images _foregroundImgs;

    // Left, right, middle, then foreground: each list gets its sprite of the theme.
    void Init(const SceneSlotConfig& config);
    // Every image of the list shows the sprite and is switched on; without a sprite the list keeps
    // its editor artwork and visibility.
    static void SetSpriteToImages(const Images& images, const std::shared_ptr<quill::ui::Sprite>& sprite);

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_leftBgImgs", _leftBgImgs);
        v("_rightBgImgs", _rightBgImgs);
        v("_midBgImgs", _midBgImgs);
        v("_foregroundImgs", _foregroundImgs);
    }
};

}  // namespace Quillamor::Mgrs
