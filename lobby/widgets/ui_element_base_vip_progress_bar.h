#pragma once

#include "lobby/widgets/ui_element_base_progress_bar.h"
#include "lobby/widgets/ui_element_counting_text.h"
#include "platform/ui/image.h"

// VIP points within the VIP level: the bar only ever fills up, at a fixed speed, and shows the
// VIP level's title.
class UIElement_BaseVIPProgressBar : public UIElement_BaseProgressBar {
    QUILL_COMPONENT(UIElement_BaseVIPProgressBar)
public:
    static constexpr float kFillPerSecond = 0.1f;

    quill::engine::Ref<quill::ui::Image> _vipProgressImg;
    quill::engine::Ref<UIElement_CountingText> _vpInfoTxt;

    void Init(const PlayerData& playerInfo) override;
    void SetProgress(float fillAmount, int curLv) override;
    bool IsUpdating() const { return _isUpdateProgress; }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    bool _isUpdateProgress = false;
    float _targetProgress = 0;
};
