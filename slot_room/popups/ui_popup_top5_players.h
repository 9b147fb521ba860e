#pragma once

#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_top5_players.h"
#include "slot_room/popups/ui_popup_top5_players_top_player.h"

namespace Quillamor::UIs {

// The weekly top five players and the player's own rank: one box per row the ranking has (the
// others hidden), the player's own box, and the ranking week.
class UIPopupTop5Players : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupTop5Players> {
    QUILL_COMPONENT(UIPopupTop5Players)
    using Base = GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupTop5Players>;

public:
    std::vector<quill::engine::Ref<UIPopupTop5Players_TopPlayer>> _top5PlayerInfoBoxes;
    quill::engine::Ref<UIPopupTop5Players_TopPlayer> _selfInfoBox;
    quill::engine::Ref<quill::ui::Text> _rankingPeriod;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupTop5Players> data) override;

    void Fields(quill::engine::FieldVisitor& v) override {
        Base::Fields(v);
        v("_top5PlayerInfoBoxes", _top5PlayerInfoBoxes);
        v("_selfInfoBox", _selfInfoBox);
        v("_rankingPeriod", _rankingPeriod);
    }
};

}  // namespace Quillamor::UIs
