#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

// A light sweep that crosses its image's design width in an endless loop: after `delay`, it fades
// in over the first 30 % of `duration` × `timeScale` while it moves right over the whole of it,
// and fades out over the last 30 %. Without an image on its object it switches itself off.
class Wave : public quill::engine::Component {
    QUILL_COMPONENT(Wave)
public:
    static constexpr float kScreenWidth = 2208;  // the design width the sweep crosses

    float timeScale = 0;
    float duration = 10;
    quill::engine::Ref<quill::ui::Image> waveImage;
    float screenWidth = 0;
    float screenHeight = 0;
    float waveWidth = 0;
    float offsetX = 100;
    float delay = 0;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _sweep.Kill(); }

private:
    quill::tween::Sequence _sweep;
};
