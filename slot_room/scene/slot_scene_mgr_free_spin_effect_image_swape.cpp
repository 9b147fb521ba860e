#include "slot_room/scene/slot_scene_mgr_free_spin_effect_image_swape.h"

#include "platform/tween/ui_shortcuts.h"

namespace Quillamor::Mgrs {

void SlotSceneMgr_FreeSpinEffect_ImageSwape::Toogle(bool isOn) {
    for (const SwapeImageData& pair : imageList) {
        if (pair.normal) quill::tween::Fade(pair.normal.Get(), isOn ? 0.0f : 1.0f, kSwapeSeconds);
        if (pair.freeSpin) quill::tween::Fade(pair.freeSpin.Get(), isOn ? 1.0f : 0.0f, kSwapeSeconds);
    }
}

}  // namespace Quillamor::Mgrs
