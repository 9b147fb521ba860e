#pragma once

#include <memory>

#include "core/popups/generic_ui_popup.h"
#include "features/daily_rewards/data_ui_popup_level_up.h"
#include "features/daily_rewards/ui_popup_level_up_info_box_prefab.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {


// One box per level gained, with its reward and the casinos it unlocks, one after the other; the
// popup closes after the last box (in the next frame when there is none).
class UIPopupLevelUp : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupLevelUp> {
    QUILL_COMPONENT(UIPopupLevelUp)
public:
    using LevelUpGift = Quillamor::Data::UIPopups::DataUIPopupLevelUp::LevelUpGift;

    quill::engine::ObjectRef _prefabParent;
    quill::engine::Ref<UIPopupLevelUp_InfoBoxPrefab> _lvUpInfoBoxPrefab;  // the info box template
    quill::engine::Ref<quill::ui::Text> _lvUpRewardAmtTxt;  // the template's; the boxes show the figures
    quill::engine::Ref<quill::ui::Text> _lvNumberTxt;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupLevelUp> data) override;
    void CreateLevelUpInfoBox(const LevelUpGift& gift);
    // The box on screen closes and the next gift's comes, or the popup closes after the last.
    void Continue();

    UIPopupLevelUp_InfoBoxPrefab* CurrentInfoBox() const { return _curInfoBoxInstane.Get(); }
    int PopIndex() const { return _popIndex; }

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::engine::Routine ContinueCoroutine();
    quill::engine::Routine CloseAtNextFrame();
    size_t GiftCount() const;

    quill::engine::Ref<UIPopupLevelUp_InfoBoxPrefab> _curInfoBoxInstane;
    int _popIndex = 0;
};

}  // namespace Quillamor::UIs
