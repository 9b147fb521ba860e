#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"
#include "platform/ui/image.h"

// One symbol image on a reel's strip, travelling from one point to another at the reel's speed.
// It carries the type and number of the symbol it shows while it is one of a result's three
// final symbols; the strip sends it back to the shared pool once it has left the window.
class SlotMachine_Slot : public quill::engine::Component {
    QUILL_COMPONENT(SlotMachine_Slot)
public:
    enum class SlotType : int32_t { None = 0, Scatter = 1, Bonus = 2, Wild = 3, Normal = 4 };
    enum class FxType : int32_t { ProgressBar = 0, Jackpot = 1 };

    // One travel of the symbol inside its reel.
    struct Data {
        quill::engine::Vec3 _startPt;
        quill::engine::Vec3 _endPt;
        float _travelTime = 0.2f;
        bool _isLast3 = false;  // one of the result's three final symbols
        SlotType _slotType = SlotType::None;
    };

    Data _data;
    float _initTime = 0;
    float _curTotalTravelTime = 0;
    quill::engine::Ref<quill::ui::Image> _spriteImg;
    bool _isArrived = false;
    bool _isPerformingBingoAnimation = false;
    std::string slotID;
    quill::engine::ObjectRef progressBarEffectPrefab;
    quill::engine::ObjectRef progressSymbolFx;
    quill::engine::ObjectRef jackpotSymbolFx;
    bool isPlayedFx = false;

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_spriteImg", _spriteImg);
        v("slotID", slotID);
        v("progressBarEffectPrefab", progressBarEffectPrefab);
        v("progressSymbolFx", progressSymbolFx);
        v("jackpotSymbolFx", jackpotSymbolFx);
    }

    void Init(const Data& data);
    // One motion step at the reel's speed factor.
    void OnUpdate(float speedFactor);
    void setSymbolFx(FxType type, bool isOn);
    void turnOffFx();

    SlotType slotType() const { return _data._slotType; }
    bool isLast3() const { return _data._isLast3; }
    bool isArrived() const { return _isArrived; }
    void SetSprite(std::shared_ptr<quill::ui::Sprite> sprite);

    // How long the whole strip takes at speed factor 1.
    static constexpr float DEFAULT_TRAVELING_TIME = 3.0f;

private:
    void PlayProgressFlight();
};
