#include "features/social/register_social_components.h"

#include "core/framework/register_game_components.h"
#include "core/popups/plain_pictures.h"
#include "features/social/event_ui_popup_ranking_btns.h"
#include "features/social/ui_popup_friend.h"
#include "features/social/ui_popup_friend_detail.h"
#include "features/social/ui_popup_ranking.h"
#include "features/social/ui_popup_ranking_benefit.h"
#include "features/social/ui_popup_ranking_rank_prefabs.h"
#include "features/social/ui_popup_ranking_rank_tabs.h"
#include "features/social/ui_popup_ranking_time_left_handler.h"

namespace Quillamor::UIs {

namespace {

// No ranking art ships with the client yet: the first three friends' ranks go by medal colour,
// the rows and tabs by plain colours.
constexpr Quillamor::Mgrs::PlainPicture kRankingPictures[] = {
    {"ranking_rank_1", 0xFFF2C230},
    {"ranking_rank_2", 0xFFC0C6CF},
    {"ranking_rank_3", 0xFFC7793A},
};

void RegisterRankingComponents(quill::engine::World& world) {
    using namespace Quillamor::Events;
    Quillamor::Mgrs::AddPlainPictures(world, kRankingPictures);
    RegisterGameComponents<UIPopupRanking_WeeklyRankTab, UIPopupRanking_FriendsRankTab, UIPopupRanking_WeeklyRankTab_RankPrefab,
                           UIPopupRanking_FriendsRankTab_RankPrefab, UIPopupRanking_TimeLeftHandler, EventUIPopupRankingSwitchTabBtn,
                           EventUIPopupRankingShowRankingBenefitBtn, EventUIPopupRankingShowTop5PlayersBtn>(world);
}

}  // namespace

void RegisterSocialComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupFriend, UIPopupFriendDetail, UIPopupRanking, UIPopupRankingBenefit>(world);
    RegisterRankingComponents(world);
}

}  // namespace Quillamor::UIs
