#pragma once

#include <vector>

#include "platform/engine/handles.h"
#include "slot_room/scene/slot_scene_mgr_free_spin_effect_base.h"

namespace Quillamor::Mgrs {

// Objects shown only while free spins run.
class SlotSceneMgr_FreeSpinEffect_ImageSwitchOn : public SlotSceneMgr_FreeSpinEffect_Base {
    QUILL_COMPONENT(SlotSceneMgr_FreeSpinEffect_ImageSwitchOn)
public:
    std::vector<quill::engine::ObjectRef> _freeSpinEffectObjs;

    void Toogle(bool isOn) override;

    void Fields(quill::engine::FieldVisitor& v) override { v("_freeSpinEffectObjs", _freeSpinEffectObjs); }
};

}  // namespace Quillamor::Mgrs
