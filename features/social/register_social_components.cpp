#include "features/social/register_social_components.h"

#include <cstdint>
#include <memory>
#include <vector>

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
#include "platform/engine/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"

namespace Quillamor::UIs {

namespace {

// No art ships for the line under each row of friends yet: a thin bar the width of a row.
void AddFriendsRowLine(quill::engine::World& world) {
    constexpr int kWidth = 1020, kHeight = 4;
    constexpr uint32_t kColour = 0xFF6A5F9A;
    auto texture = std::make_shared<quill::ui::Texture>("friends_row_line", kWidth, kHeight, std::vector<uint32_t>(kWidth * kHeight, kColour));
    world.assets().Add(std::make_shared<quill::ui::Sprite>("friends_row_line", texture));
}

// No ranking art ships with the client yet: the pictures of the first three friends' ranks go by
// medal colour.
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
    AddFriendsRowLine(world);
    RegisterGameComponents<UIPopupFriend, UIPopupFriendDetail, UIPopupRanking, UIPopupRankingBenefit>(world);
    RegisterGameComponents<Quillamor::Events::EventFBBindBtn>(world);  // the friend list's bind button
    RegisterRankingComponents(world);
}

}  // namespace Quillamor::UIs
