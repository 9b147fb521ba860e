#pragma once

#include <vector>

#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "slot_room/scene/slot_scene_mgr_free_spin_effect_base.h"

namespace Quillamor::Mgrs {

// Pairs of images that cross-fade: the normal artwork out and the free-spin artwork in while free
// spins run, and back again after.
class SlotSceneMgr_FreeSpinEffect_ImageSwape : public SlotSceneMgr_FreeSpinEffect_Base {
    QUILL_COMPONENT(SlotSceneMgr_FreeSpinEffect_ImageSwape)
public:
    struct SwapeImageData {
        quill::engine::Ref<quill::ui::Image> normal;
        quill::engine::Ref<quill::ui::Image> freeSpin;

        void Fields(quill::engine::FieldVisitor& v) {
            v("normal", normal);
            v("freeSpin", freeSpin);
        }
    };

    static constexpr float kSwapeSeconds = 0.5f;

    std::vector<SwapeImageData> imageList;

    // Each pair fades over 0.5 s, also one that already shows the wanted artwork.
    void Toogle(bool isOn) override;

    void Fields(quill::engine::FieldVisitor& v) override { v("imageList", imageList); }
};

}  // namespace Quillamor::Mgrs
