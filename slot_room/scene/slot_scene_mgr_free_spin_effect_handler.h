#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "slot_room/scene/slot_scene_mgr_free_spin_effect_base.h"

namespace Quillamor::Mgrs {

// The room's free-spin scene effects, switched together.
class SlotSceneMgr_FreeSpinEffectHandler : public quill::engine::Component {
    QUILL_COMPONENT(SlotSceneMgr_FreeSpinEffectHandler)
public:
    std::vector<quill::engine::Ref<SlotSceneMgr_FreeSpinEffect_Base>> _freeSpinEffects;

    // `Toogle(isOn)` of every effect, in list order.
    void ToogleFreeSpinEffect(bool isOn) {
        for (const auto& effect : _freeSpinEffects)
            if (effect) effect->Toogle(isOn);
    }

    void Fields(quill::engine::FieldVisitor& v) override { v("_freeSpinEffects", _freeSpinEffects); }
};

}  // namespace Quillamor::Mgrs
