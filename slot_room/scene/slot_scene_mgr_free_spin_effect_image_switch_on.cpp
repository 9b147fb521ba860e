#include "slot_room/scene/slot_scene_mgr_free_spin_effect_image_switch_on.h"

#include "platform/engine/game_object.h"

namespace Quillamor::Mgrs {

void SlotSceneMgr_FreeSpinEffect_ImageSwitchOn::Toogle(bool isOn) {
    for (const quill::engine::ObjectRef& effect : _freeSpinEffectObjs)
        if (effect) effect->SetActive(isOn);
}

}  // namespace Quillamor::Mgrs
