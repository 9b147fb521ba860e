#pragma once

#include "core/popups/data_ui_popup_msg.h"
#include "core/popups/generic_ui_popup.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// A test message popup; it enters like any popup.
class UIPopupMsg : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupMsg> {
    QUILL_COMPONENT(UIPopupMsg)
public:
    quill::engine::Ref<quill::ui::Text> _msgTxt;

    void Fields(quill::engine::FieldVisitor& v) override {
        GenericUIPopup::Fields(v);
        v("_msgTxt", _msgTxt);
    }
};

}  // namespace Quillamor::UIs
