#pragma once

#include "core/popups/generic_ui_popup.h"
#include "platform/engine/method_table.h"
#include "slot_room/popups/data_ui_popup_bonus_title.h"

namespace Quillamor::UIs {

// The title card before the bonus game; it closes itself by name 1.3 s after opening.
class UIPopupBonusTitle : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupBonusTitle> {
    QUILL_COMPONENT(UIPopupBonusTitle)
    using Base = GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupBonusTitle>;

public:
    static constexpr float kCloseSeconds = 1.3f;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupBonusTitle> data) override {
        Base::OnEnter(std::move(data));
        Invoke("OnExit", kCloseSeconds);
    }

    QUILL_METHODS(UIPopupBonusTitle, Base, {"OnExit", quill::engine::MethodTable::Bind(&UIPopupBonusTitle::OnExit)})
};

}  // namespace Quillamor::UIs
