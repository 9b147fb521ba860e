#include "features/social/ui_popup_ranking_rank_prefabs.h"

#include <string>

#include "core/popups/instantiate_widget.h"
#include "core/popups/plain_text.h"
#include "server/state/parsed_or_zero.h"

namespace Quillamor::UIs {

namespace {

using quill::data::Decimal;

void Show(const quill::engine::Ref<quill::ui::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void UIPopupRanking_WeeklyRankTab_RankPrefab::Init(std::shared_ptr<RankInfo> rankInfo, bool isOwn, bool isLastOne) {
    if (_contentPanel) _contentPanel->SetActive(rankInfo != nullptr);
    Show(_ownBgImg, isOwn);
    Show(_lastOneShadowMaskImg, isLastOne);
    if (rankInfo == nullptr) return;
    if (_totalGainText) _totalGainText->text = Quillamor::Mgrs::ParsedOrZero<Decimal>(rankInfo->totalGainAmount).ToStringN(0);
    ShowPlain(_playerNameText, rankInfo->nickname);
    ShowRank(Quillamor::Mgrs::ParsedOrZero<Decimal>(rankInfo->rank));
    ShowIcon(rankInfo);
}

void UIPopupRanking_WeeklyRankTab_RankPrefab::ShowRank(const Decimal& rank) { ShowRankNumber(rank); }

void UIPopupRanking_WeeklyRankTab_RankPrefab::ShowRankNumber(const Decimal& rank) {
    if (!_rankNumberText) return;
    _rankNumberText->gameObject()->SetActive(true);
    _rankNumberText->text = rank > Decimal() ? rank.ToStringN(0) : "-";
}

void UIPopupRanking_WeeklyRankTab_RankPrefab::ShowIcon(const std::shared_ptr<RankInfo>& rankInfo) {
    using Quillamor::Mgrs::PlayerIconWidget;
    if (auto* shown = Quillamor::Mgrs::WidgetMadeOnce(icon, world(), iconPrefab, iconPos.Get(), kIconSide, "ranking row icon"))
        shown->setupData(rankInfo, PlayerIconWidget::IconMode::IconOnly, false);
}

void UIPopupRanking_WeeklyRankTab_RankPrefab::Fields(quill::engine::FieldVisitor& v) {
    v("_ownBgImg", _ownBgImg);
    v("_lastOneShadowMaskImg", _lastOneShadowMaskImg);
    v("_rankNumberImg", _rankNumberImg);
    v("_rankNumberText", _rankNumberText);
    v("_totalGainText", _totalGainText);
    v("_playerNameText", _playerNameText);
    v("iconPos", iconPos);
    v("iconPrefab", iconPrefab);
    v("icon", icon);
    v("_contentPanel", _contentPanel);
}

void UIPopupRanking_FriendsRankTab_RankPrefab::ShowRank(const Decimal& rank) {
    // Only a whole rank of 1 to the number of pictures has one.
    const auto whole = rank == rank.Truncate() ? rank.ToInt64() : std::nullopt;
    const bool pictured = whole && *whole >= 1 && static_cast<uint64_t>(*whole) <= rankImageList.size();
    Show(_rankNumberImg, pictured);
    if (!pictured) return ShowRankNumber(rank);
    if (_rankNumberText) _rankNumberText->gameObject()->SetActive(false);
    if (_rankNumberImg) _rankNumberImg->sprite = rankImageList[static_cast<size_t>(*whole - 1)];
}

void UIPopupRanking_FriendsRankTab_RankPrefab::Fields(quill::engine::FieldVisitor& v) {
    UIPopupRanking_WeeklyRankTab_RankPrefab::Fields(v);
    v("rankImageList", rankImageList);
}

}  // namespace Quillamor::UIs
