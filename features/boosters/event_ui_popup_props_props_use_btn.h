#pragma once

#include <memory>
#include <string>

#include "core/buttons/event_game_button.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "features/boosters/ui_popup_props_type.h"
#include "platform/data/decimal.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace Quillamor::UIs {
class UIPopupProps;
}

namespace Quillamor::Events {

// A booster slot's button: starts the booster, cancels the running one, or, with none owned, only
// logs that it is out of stock. While its request flow runs, further taps are ignored.
class EventUIPopupProps_PropsUseBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupProps_PropsUseBtn)
public:
    using PropsType = Quillamor::UIs::UIPopupPropsType;

    quill::engine::Ref<Quillamor::UIs::UIPopupProps> _propsPopupUI;
    int _bufferIndex = 0;
    quill::engine::Ref<quill::ui::Image> _usedButtonImg;
    bool isOutOfStock = false;
    PropsType _propsType = PropsType::None;
    bool _isUsing = false;

    // The face and the action for the slot: cancel while running, buy with none owned, else use.
    void Init(int index, const quill::data::Decimal& amount, PropsType type, bool isUsing);
    // Sets the face only when it differs from the one shown.
    void SetUsedButtonBg(const std::shared_ptr<quill::ui::Sprite>& sprite);
    // The catalogue code of the booster at this button's index; empty when there is none.
    std::string GetRelatedAssetTypeCode() const;
    void OnClickButton() override;
    // The flow has ended: the booster switches in the panel and both panels are built again.
    void OnClickUseBtnCB();
    // Whether a flow started by a tap still runs.
    bool IsFlowRunning() const;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::engine::Ref<Quillamor::Task::TaskUC_Carrier> _runningFlow;
};

}  // namespace Quillamor::Events
