#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"

// One reel of the room: where its strip runs and how its symbols are spaced, as the room scene
// sets them. The strip runs down from `_startPt` to `_endPt` inside the reel; `_endPt1` is the
// centre of the bottom visible cell, and the three visible cells lie one pitch apart above it.
class SlotMachine : public quill::engine::Component {
    QUILL_COMPONENT(SlotMachine)
public:
    quill::engine::Vec3 _startPt;
    quill::engine::Vec3 _endPt;
    quill::engine::Vec3 _endPt1;
    quill::engine::Vec2 _slotPrefabSize;  // x the symbol width, y the pitch between symbols
    int32_t reservedInstanceCount = 0;
    quill::engine::ObjectRef _attachParent;
    float _initSpeedFactor = 1;
    float _targetSpeedFactor = 1;
    float _speedUpTravelFactor = 1;

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_startPt", _startPt);
        v("_endPt", _endPt);
        v("_endPt1", _endPt1);
        v("_slotPrefabSize", _slotPrefabSize);
        v("reservedInstanceCount", reservedInstanceCount);
        v("_attachParent", _attachParent);
        v("_initSpeedFactor", _initSpeedFactor);
        v("_targetSpeedFactor", _targetSpeedFactor);
        v("_speedUpTravelFactor", _speedUpTravelFactor);
    }
};
