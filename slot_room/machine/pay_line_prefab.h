#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"
#include "platform/ui/line_renderer.h"

// One drawn pay line: its segments from the left edge of the reels through a cell of each reel to
// the right edge. While active it pulses: it fades in over `_colorSwitchingTime`, out over as
// long, and again, until it is asked to stop, when it goes at the end of its next fade-out.
class PayLinePrefab : public quill::engine::Component {
    QUILL_COMPONENT(PayLinePrefab)
public:
    enum class ColorSwapingState : int32_t { None = 0, Increasing = 1, Decresing = 2 };

    // The room is laid out in pixels; the lines' width and spacing are given in units of this many.
    static constexpr float kUnit = 100.0f;
    static constexpr float kLineWidth = 0.15f * kUnit;

    std::vector<quill::engine::Ref<quill::ui::LineRenderer>> _lineRenderers;
    float _colorSwitchingTime = 0.6f;  // one fade
    float _tmpColorSwitchingTime = 0;  // the fade clock
    ColorSwapingState _colorSwapingState = ColorSwapingState::None;
    quill::engine::Color _lineColor{1, 0.92f, 0.016f, 1};
    bool _isGoingToStop = false;

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_lineRenderers", _lineRenderers);
        v("_colorSwitchingTime", _colorSwitchingTime);
        v("_lineColor", _lineColor);
    }

    // Clock 0, no pulse, no stop asked, every segment transparent.
    void Reset();
    // An idle line starts fading in; a pulsing one goes on as it is.
    void StartColorSwaping();
    void StopShowing() { _isGoingToStop = true; }
    // Segment i in the line colour with that alpha, at the line width; no such segment does nothing.
    void SetLineRenderProp(int i, float alphaFactor);

protected:
    void Update() override;

private:
    void SetAlpha(float alphaFactor);
    // The fade clock advanced by dt; true once it has passed one fade.
    bool FadeEnded(float dt);
    // The next fade starts from 0; a line that stops instead keeps its clock where it ended.
    void NextFade(ColorSwapingState state);
};
