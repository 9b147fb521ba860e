#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/framework/data_node.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "server/records/room_tournament_reply.h"
#include "server/ties/counting_number_text.h"
#include "server/ties/player_icon_widget.h"

namespace Quillamor::UIs {

// The player's own row: its `self` is "true" in any case.
bool IsSelfRow(const Quillamor::API::RoomTournamentReply::RankList& row);

// One row of the in-room tournament ranking: rank, name (plain text), the winnings counting up and
// the player's picture through the player icon, on the row's background.
class UIInGameJackpotNRanking_RankingSlot : public quill::engine::Component {
    QUILL_COMPONENT(UIInGameJackpotNRanking_RankingSlot)
public:
    using RankList = Quillamor::API::RoomTournamentReply::RankList;

    quill::engine::Ref<quill::ui::Text> _rankingNumTxt;
    quill::engine::Ref<quill::ui::Text> _nameTxt;
    quill::engine::Ref<Quillamor::Mgrs::CountingNumberText> winAmountTxt;
    quill::engine::Ref<Quillamor::Mgrs::PlayerIconWidget> _headIconImg;
    quill::engine::Ref<quill::ui::Image> _slotBgImg;
    int32_t currentIndex = -1000;
    int32_t oldIndex = -1000;

    // The row shown; none for an empty row.
    const std::optional<RankList>& RankData() const { return rankData; }
    void setIndex(int32_t index) {
        oldIndex = currentIndex;
        currentIndex = index;
    }
    // Without a row: "--", no name and "0" at once.
    void Init(const RankList* row, std::shared_ptr<quill::ui::Sprite> slotBgSprite);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    std::optional<RankList> rankData;
    void ShowIcon(const RankList& row);
};

}  // namespace Quillamor::UIs
