#pragma once

#include <memory>
#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "platform/engine/method_table.h"
#include "platform/ui/sprite.h"
#include "server/ties/counting_number_text.h"
#include "slot_room/popups/data_ui_popup_theme_jackpot.h"

namespace Quillamor::UIs {

// A theme jackpot won by a spin: the amount counts up, the layer of the jackpot's tier shows
// ("1" the top jackpot, "2" the big one, "3" the mini one; a tier that is no number is 0), and the
// popup closes itself by name after 6 s. A tier without a layer is logged and shows none.
class UIPopupThemeJackpot : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupThemeJackpot> {
    QUILL_COMPONENT(UIPopupThemeJackpot)
    using Base = GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupThemeJackpot>;

public:
    static constexpr float kCloseSeconds = 6.0f;

    quill::engine::Ref<Quillamor::Mgrs::CountingNumberText> _countingText;
    std::vector<std::shared_ptr<quill::ui::Sprite>> jackpotImages;  // set in the template, not read here
    quill::engine::Ref<quill::ui::Image> img_title;                  // set in the template, not read here
    std::vector<quill::engine::ObjectRef> jackpotLayerList;          // one per tier number, 0 included
    quill::engine::ObjectRef curJackpotLayer;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupThemeJackpot> data) override;

    void Fields(quill::engine::FieldVisitor& v) override;

    QUILL_METHODS(UIPopupThemeJackpot, Base, {"OnExit", quill::engine::MethodTable::Bind(&UIPopupThemeJackpot::OnExit)})

private:
    void ShowTierLayer(int32_t tier);
};

}  // namespace Quillamor::UIs
