#pragma once

#include <memory>
#include <vector>

#include "platform/data/decimal.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/records/player_ranking_reply.h"
#include "server/ties/player_icon_widget.h"

namespace Quillamor::UIs {

// One row of the weekly ranking: rank, winnings, name and the player's picture through a player
// icon made once from its template. Names are shown as typed, never read as markup.
class UIPopupRanking_WeeklyRankTab_RankPrefab : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupRanking_WeeklyRankTab_RankPrefab)
public:
    using RankInfo = Quillamor::API::PlayerRankingReply::RankInfo;
    static constexpr float kIconSide = 160;

    quill::engine::Ref<quill::ui::Image> _ownBgImg;
    quill::engine::Ref<quill::ui::Image> _lastOneShadowMaskImg;
    quill::engine::Ref<quill::ui::Image> _rankNumberImg;
    quill::engine::Ref<quill::ui::Text> _rankNumberText;
    quill::engine::Ref<quill::ui::Text> _totalGainText;
    quill::engine::Ref<quill::ui::Text> _playerNameText;
    quill::engine::ObjectRef iconPos;
    std::shared_ptr<quill::engine::Template> iconPrefab;
    quill::engine::Ref<Quillamor::Mgrs::PlayerIconWidget> icon;
    quill::engine::ObjectRef _contentPanel;

    // `rankInfo` null: a row without an entry, its content hidden. The entry is kept by the icon,
    // not copied.
    void Init(std::shared_ptr<RankInfo> rankInfo, bool isOwn, bool isLastOne);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    // The rank as a number, "-" for a rank of 0 or less (not ranked).
    virtual void ShowRank(const quill::data::Decimal& rank);
    void ShowRankNumber(const quill::data::Decimal& rank);

private:
    void ShowIcon(const std::shared_ptr<RankInfo>& rankInfo);
};

// A row of the friends ranking: the first ranks show their picture instead of the number.
class UIPopupRanking_FriendsRankTab_RankPrefab : public UIPopupRanking_WeeklyRankTab_RankPrefab {
    QUILL_COMPONENT(UIPopupRanking_FriendsRankTab_RankPrefab)
public:
    std::vector<std::shared_ptr<quill::ui::Sprite>> rankImageList;  // index = rank - 1

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void ShowRank(const quill::data::Decimal& rank) override;
};

}  // namespace Quillamor::UIs
