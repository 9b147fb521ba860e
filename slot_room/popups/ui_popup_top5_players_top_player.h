#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/template.h"
#include "platform/ui/text.h"
#include "server/records/player_ranking_reply.h"
#include "server/ties/player_icon_widget.h"

namespace Quillamor::UIs {

// One box of the weekly top five (or the player's own): name, winnings, jackpot share, rank and
// the player's picture through the player icon, made once from its template. Names are shown as
// typed, never read as markup.
class UIPopupTop5Players_TopPlayer : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupTop5Players_TopPlayer)
public:
    using RankInfo = Quillamor::API::PlayerRankingReply::RankInfo;

    quill::engine::Ref<quill::ui::Text> _totalWinTxt;
    quill::engine::Ref<quill::ui::Text> _jackpotAmtTxt;
    quill::engine::Ref<quill::ui::Text> _rankTxt;  // may be absent
    quill::engine::ObjectRef _contentPanelObj;
    quill::engine::Ref<quill::ui::Text> _playerNameTxt;
    std::shared_ptr<quill::engine::Template> iconPrefab;
    quill::engine::ObjectRef iconPos;
    int32_t iconHeight = 210;
    quill::engine::Ref<Quillamor::Mgrs::PlayerIconWidget> icon;

    // Not shown: the content panel hides. `rankInfo` is kept by the icon, not copied.
    void Init(std::shared_ptr<RankInfo> rankInfo, bool isShown);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ShowIcon(const std::shared_ptr<RankInfo>& rankInfo);
};

}  // namespace Quillamor::UIs
