#pragma once

#include <vector>

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"

namespace Quillamor::UIs {

// The pulse of the day to claim now: from enabling, the tile's scale runs through the configured
// steps once, each a spherical blend from `_fromV3` to `_toV3` over `_timeTravel` seconds, with
// the tile's own animation machine off so it does not fight the steps.
class UIPopupDailyLoginClaim_DailyRewardImg_CurrentDayEffect : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupDailyLoginClaim_DailyRewardImg_CurrentDayEffect)
public:
    struct EffectStateConfig {
        float _timeTravel = 1;
        quill::engine::Vec3 _fromV3;
        quill::engine::Vec3 _toV3;

        void Fields(quill::engine::FieldVisitor& v);
    };

    quill::engine::ObjectRef _img;  // the tile
    quill::engine::Ref<quill::anim::Animator> _dailyRewardImgAnimator;
    std::vector<EffectStateConfig> _configs;

    bool IsStarted() const { return _isStart; }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _isStart = false; }
    void Update() override;

private:
    // The config at the index, which then moves on; null past the end.
    const EffectStateConfig* GetCurrentConfig();

    float _tmpTimeToTravel = 0;
    bool _isStart = false;
    const EffectStateConfig* _curConfig = nullptr;
    int _curConfigIndex = 0;
};

}  // namespace Quillamor::UIs
