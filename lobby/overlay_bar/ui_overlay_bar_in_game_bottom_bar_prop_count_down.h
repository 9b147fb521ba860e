#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The time left of the player's running booster, on the in-room bottom bar: one booster counts
// down as "hh : mm : ss", two or more show "-- : -- : --", none shows nothing. It set itself up
// again whenever the used-booster store reports new data, from the store's local receipt time.
class UIOverlayBar_InGameBottomBar_PropCountDown : public quill::engine::Component {
    QUILL_COMPONENT(UIOverlayBar_InGameBottomBar_PropCountDown)
public:
    static constexpr const char* kManyBoosters = "-- : -- : --";

    quill::engine::Ref<quill::ui::Text> _countDownTxt;
    quill::engine::Ref<quill::ui::Image> _countDownBg;
    bool _isInited = false;
    bool _isEnd = false;
    int64_t _expectedLocalEndDateTime = 0;  // milliseconds, the device's local clock

    // From the store's booster list. A booster whose dates do not parse (the store logs them) or
    // that is already over shows nothing, the background hidden too.
    void Init();

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override { Register(); }
    void Start() override { Register(); }
    void OnDisable() override;
    void Update() override;

private:
    void Register();
    void Show(const char* text, bool background);
    void ShowLeft(int64_t leftMs);
    void End();

    bool _registered = false;
};
