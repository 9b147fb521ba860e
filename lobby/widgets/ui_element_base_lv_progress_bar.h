#pragma once

#include "lobby/widgets/ui_element_base_progress_bar.h"
#include "lobby/widgets/ui_element_counting_text.h"
#include "platform/ui/image.h"

// The player's experience within the level. A new value fills towards it at a fixed speed; a
// level gained first fills the bar to full, empties it and shows the next level in the lobby's
// level text, once per level.
class UIElement_BaseLvProgressBar : public UIElement_BaseProgressBar {
    QUILL_COMPONENT(UIElement_BaseLvProgressBar)
public:
    static constexpr float kFillPerSecond = 0.5f;

    quill::engine::Ref<quill::ui::Image> _lvProgressImg;
    quill::engine::Ref<UIElement_CountingText> _vpInfoTxt;

    void Init(const PlayerData& playerInfo) override;
    void SetProgress(float fillAmount, int curLv) override;
    void SetProgressText(const std::string& curAmtStr, const std::string& targetAmtStr) override;
    void resetProgressBar() override;

    int ShownLevel() const { return _lastLv; }
    bool IsUpdating() const { return _isUpdateProgress; }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    void NextLevel();

    bool _isUpdateProgress = false;
    float _curTargetProgress = 0;
    float _progressTargetProgress = 0;
    int _lastLv = -1;
    int _curLv = -1;
};
