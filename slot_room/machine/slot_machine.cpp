#include "slot_room/machine/slot_machine.h"

#include <algorithm>

#include "core/audio/audio_mgr.h"
#include "core/debug/game_log.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "slot_room/theme/scene_slot_config.h"
#include "slot_room/theme/symbol_icon.h"

namespace {

using quill::engine::Vec3;
using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLogWarning;

constexpr float kBounceDepth = 50;
constexpr float kBounceClockRate = 12;
constexpr float kBounceHold = 1.5f;

SlotMachine_Slot::SlotType TypeOf(SymbolIcon::Kind kind) {
    switch (kind) {
        case SymbolIcon::Kind::Scatter: return SlotMachine_Slot::SlotType::Scatter;
        case SymbolIcon::Kind::Wild: return SlotMachine_Slot::SlotType::Wild;
        case SymbolIcon::Kind::Bonus: return SlotMachine_Slot::SlotType::Bonus;
        case SymbolIcon::Kind::Normal: break;
    }
    return SlotMachine_Slot::SlotType::Normal;
}

void SetLocalY(quill::engine::GameObject& object, float y) { object.transform().localPosition = {0, y, 0}; }

}  // namespace

void SlotMachine::Init(SlotPool& pool, std::shared_ptr<SceneSlotConfig> theme) {
    _slotPool = &pool;
    _theme = std::move(theme);
    CreateRefPoints();
    PlaceLast3();
}

void SlotMachine::Spin() {
    for (SlotMachine_Slot* slot : _curSlotContainer) {
        const Vec3 from = slot->gameObject()->transform().localPosition;
        slot->Init({from, _endPt, TravelTime(from, _endPt), false, SlotMachine_Slot::SlotType::None});
        slot->turnOffFx();
    }
    _isEndProcessed = false;
    _dampingTime = 0;
    _dampingCount = 0;
    _isSpinning = true;
    _isStopped = false;
    _tmpSpeedUpTravelFactor = 0;
}

void SlotMachine::Stop() { _isStopped = true; }

void SlotMachine::PrepareLast3SlotIcons(std::vector<std::string> reelLines) { _last3SlotIconNames = std::move(reelLines); }

void SlotMachine::feverMode(bool isOn) {
    _isFeverMode = isOn;
    _targetFeverSpeedFactor = kFeverSpeedFactor;
}

void SlotMachine::Update() {
    if (_slotPool == nullptr || !_attachParent) return;
    const float dt = world().clock().deltaTime;
    UpdateSpeed(dt);
    if (MoveSymbols() >= kVisibleCells) {
        if (IsGet2ndScatter) PlaySecondScatterSounds();
        Bounce(dt);
    }
    if (!_isSpinning) return;
    if (!_isStopped) {
        Refill();
    } else if (!_isEndProcessed) {
        _isEndProcessed = true;
        PlaceLast3();
    }
}

void SlotMachine::CreateRefPoints() {
    const float halfWidth = 0.5f * _slotPrefabSize.x;
    for (int i = 0; i < kVisibleCells; ++i) {
        const std::string index = std::to_string(i);
        auto make = [&](const std::string& name, float xOffset) {
            quill::engine::GameObject* point = world().CreateObject(name + index, _attachParent.Get());
            point->transform().localPosition = CellCentre(i, xOffset);
            return quill::engine::ObjectRef(point);
        };
        _last3SlotRefPts[i] = make("RefPt_", 0);
        _last3SlotLRefPts[i] = make("RefPt_Left_", -halfWidth);
        _last3SlotRRefPts[i] = make("RefPt_Right_", halfWidth);
    }
}

// The ramp reads its clock before this frame's step, so the first frame of a spin runs at the
// initial speed.
void SlotMachine::UpdateSpeed(float dt) {
    const float target = _isFeverMode ? _targetFeverSpeedFactor : _targetSpeedFactor;
    const float fraction = _speedUpTravelFactor > 0 ? std::min(1.0f, _tmpSpeedUpTravelFactor / _speedUpTravelFactor) : 1.0f;
    _tmpSpeedFactor = _initSpeedFactor + (target - _initSpeedFactor) * fraction;
    _tmpSpeedUpTravelFactor = std::min(_tmpSpeedUpTravelFactor + dt, _speedUpTravelFactor);
}

// Every symbol takes its step; those that have left the window go back to the pool. Returns how
// many of the final three have arrived.
int SlotMachine::MoveSymbols() {
    int arrivedLast3 = 0;
    size_t kept = 0;
    for (SlotMachine_Slot* slot : _curSlotContainer) {
        slot->OnUpdate(_tmpSpeedFactor);
        if (slot->isLast3()) {
            if (slot->isArrived()) {
                ++arrivedLast3;
                if (!progressID.empty() && slot->slotID == progressID)
                    slot->setSymbolFx(SlotMachine_Slot::FxType::ProgressBar, true);
            }
        } else if (slot->isArrived()) {
            _slotPool->AddToPool(slot);
            continue;
        }
        _curSlotContainer[kept++] = slot;
    }
    _curSlotContainer.resize(kept);
    return arrivedLast3;
}

void SlotMachine::PlaySecondScatterSounds() {
    IsGet2ndScatter = false;
    auto* audio = Quillamor::Mgrs::AudioMgr::instance();
    if (audio == nullptr || !audio->_sfxHandler) return;
    audio->_sfxHandler->PlaySFXInLoop(Quillamor::Mgrs::SFXClipType::GetTwoScatter);
    audio->_sfxHandler->PlaySFX(Quillamor::Mgrs::SFXClipType::FerverMode);
}

// Down by 50 units in 1/12 s, held there until the clock reaches 1.5, then back up in 1/12 s.
void SlotMachine::Bounce(float dt) {
    quill::engine::GameObject& strip = *_attachParent.Get();
    if (_dampingCount == 0) {
        SetLocalY(strip, -kBounceDepth * std::min(_dampingTime, 1.0f));
        if (_dampingTime >= kBounceHold) {
            _dampingCount = 1;
            _dampingTime = 0;
            return;
        }
    } else {
        SetLocalY(strip, -kBounceDepth * (1 - std::min(_dampingTime, 1.0f)));
        if (_dampingTime >= 1) {
            _dampingTime = 1;
            return;
        }
    }
    _dampingTime += dt * kBounceClockRate;
}

// Half the shortfall (rounded up) is closed in this frame, the rest in later ones.
void SlotMachine::Refill() {
    for (int added = 0; added < reservedInstanceCount - static_cast<int>(_curSlotContainer.size()); ++added)
        DressAsFiller(*AppendOnTop(_endPt, false));
}

void SlotMachine::PlaceLast3() {
    for (int i = 0; i < kVisibleCells; ++i) DressLast3(*AppendOnTop(CellCentre(i), true), i);
}

// Cell 0 (the bottom) shows the last name, cell 2 (the top) the first. Without names the cell
// shows filler; a name whose artwork the theme lacks keeps what the server said of it and shows
// filler, and so does a cell a short line leaves without a name.
void SlotMachine::DressLast3(SlotMachine_Slot& slot, int cell) {
    if (_last3SlotIconNames.empty()) {
        DressAsFiller(slot);
        return;
    }
    const int nameIndex = static_cast<int>(_last3SlotIconNames.size()) - 1 - cell;
    if (nameIndex < 0) {
        GameLogWarning(DebugMsgCategory::GameInfo, "The reel '" + gameObject()->name() + "' has no symbol name for cell " +
                                                       std::to_string(cell) + "; it shows filler");
        DressAsFiller(slot);
        return;
    }
    const std::string& name = _last3SlotIconNames[static_cast<size_t>(nameIndex)];
    const SymbolIcon icon = SymbolIcon::Read(name);
    if (icon.kind == SymbolIcon::Kind::Normal && _theme != nullptr)
        quill::engine::Console::Info("Get Slot Sprite: " + name + ", Sprite List Length: " + std::to_string(_theme->_slotSprites.size()));
    auto sprite = _theme != nullptr ? _theme->IconSprite(name) : nullptr;
    if (sprite == nullptr) {
        DressAsFiller(slot);
    } else {
        slot.SetSprite(std::move(sprite));
    }
    slot._data._slotType = TypeOf(icon.kind);
    slot.slotID = icon.slotID;
}

// A random normal picture of the theme, standing for no symbol of the result: no type and no
// number a spin-progress icon could match.
void SlotMachine::DressAsFiller(SlotMachine_Slot& slot) {
    slot._data._slotType = SlotMachine_Slot::SlotType::None;
    slot.slotID.clear();
    if (_theme == nullptr || _theme->_slotSprites.empty()) {
        slot.SetSprite(nullptr);
        return;
    }
    const auto count = static_cast<int32_t>(_theme->_slotSprites.size());
    slot.SetSprite(_theme->_slotSprites[static_cast<size_t>(world().random().Range(0, count))]);
}

// A symbol from the pool, one pitch above the highest of the strip (at the strip's origin when it
// is empty), travelling to `endPt`.
SlotMachine_Slot* SlotMachine::AppendOnTop(Vec3 endPt, bool isLast3) {
    SlotMachine_Slot* slot = _slotPool->GetNewInstance();
    slot->gameObject()->SetParent(_attachParent.Get(), false);
    const Vec3 start = _curSlotContainer.empty()
                           ? Vec3{}
                           : Vec3{0, _curSlotContainer.back()->gameObject()->transform().localPosition.y + _slotPrefabSize.y, 0};
    slot->gameObject()->transform().localPosition = start;
    slot->Init({start, endPt, TravelTime(start, endPt), isLast3, SlotMachine_Slot::SlotType::None});
    slot->turnOffFx();
    _curSlotContainer.push_back(slot);
    return slot;
}

// Every symbol moves at the same speed: the whole strip takes DEFAULT_TRAVELING_TIME at factor 1.
float SlotMachine::TravelTime(Vec3 from, Vec3 to) const {
    const float strip = (_endPt - _startPt).Length();
    return strip > 0 ? DEFAULT_TRAVELING_TIME * (to - from).Length() / strip : 0;
}

Vec3 SlotMachine::CellCentre(int cell, float xOffset) const {
    return _endPt1 + Vec3{xOffset, _slotPrefabSize.y * static_cast<float>(cell), 0};
}
