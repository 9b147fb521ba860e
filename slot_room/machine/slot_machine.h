#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"
#include "slot_room/machine/slot_machine_slot.h"
#include "slot_room/machine/slot_machine_slot_pool.h"

class SceneSlotConfig;

// One reel of the room: a strip of symbols scrolling down from `_startPt` to `_endPt` inside the
// reel, refilled on top while it spins. Told to stop, it appends the result's three final symbols,
// which fall into the visible cells (`_endPt1` the centre of the bottom one, the others one pitch
// apart above it); then the strip bounces. Symbols come from and go back to the pool the machine's
// reels share.
class SlotMachine : public quill::engine::Component {
    QUILL_COMPONENT(SlotMachine)
public:
    using SlotPool = SlotMachine_SlotPool<SlotMachine_Slot>;

    quill::engine::Vec3 _startPt;
    quill::engine::Vec3 _endPt;
    quill::engine::Vec3 _endPt1;
    quill::engine::Vec2 _slotPrefabSize;  // x the symbol width, y the pitch between symbols
    int32_t reservedInstanceCount = 0;
    quill::engine::ObjectRef _attachParent;
    float _initSpeedFactor = 1;
    float _targetSpeedFactor = 1;
    float _targetFeverSpeedFactor = 0;
    float _speedUpTravelFactor = 1;  // seconds of the ramp from the initial to the target speed
    float _tmpSpeedFactor = 0;
    float _tmpSpeedUpTravelFactor = 0;
    std::vector<SlotMachine_Slot*> _curSlotContainer;  // lowest symbol first
    bool _isSpinning = false;
    bool _isStopped = false;
    bool _isEndProcessed = false;
    bool _isFeverMode = false;
    float _dampingTime = 0;
    float _dampingCount = 0;
    std::vector<std::string> _last3SlotIconNames;  // top row first
    std::array<quill::engine::ObjectRef, 3> _last3SlotRefPts;   // index 0 the bottom cell
    std::array<quill::engine::ObjectRef, 3> _last3SlotLRefPts;
    std::array<quill::engine::ObjectRef, 3> _last3SlotRRefPts;
    std::string progressID;
    bool IsGet2ndScatter = false;

    static constexpr float DEFAULT_TRAVELING_TIME = SlotMachine_Slot::DEFAULT_TRAVELING_TIME;
    static constexpr float kFeverSpeedFactor = 12;
    static constexpr int kVisibleCells = 3;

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

    // The reference points of the visible cells, then three symbols of random normal artwork
    // landing in them. Symbols come from `pool`, artwork from `theme` (none: blank symbols).
    void Init(SlotPool& pool, std::shared_ptr<SceneSlotConfig> theme);
    // Every symbol of the strip falls out of the window; the strip refills from now on.
    void Spin();
    // The final three symbols are placed on the next frame.
    void Stop();
    void PrepareLast3SlotIcons(std::vector<std::string> reelLines);
    void setProgressID(std::string id) { progressID = std::move(id); }
    void feverMode(bool isOn);

protected:
    void Update() override;

private:
    void CreateRefPoints();
    void UpdateSpeed(float dt);
    int MoveSymbols();
    void PlaySecondScatterSounds();
    void Bounce(float dt);
    void Refill();
    void PlaceLast3();
    void DressLast3(SlotMachine_Slot& slot, int cell);
    void DressAsFiller(SlotMachine_Slot& slot);
    SlotMachine_Slot* AppendOnTop(quill::engine::Vec3 endPt, bool isLast3);
    float TravelTime(quill::engine::Vec3 from, quill::engine::Vec3 to) const;
    quill::engine::Vec3 CellCentre(int cell, float xOffset = 0) const;

    SlotPool* _slotPool = nullptr;
    std::shared_ptr<SceneSlotConfig> _theme;
};
