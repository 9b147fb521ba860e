#include "features/social/register_social_components.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "core/framework/register_game_components.h"
#include "features/social/ui_popup_friend.h"
#include "features/social/ui_popup_friend_detail.h"
#include "features/social/ui_popup_ranking.h"
#include "features/social/ui_popup_ranking_benefit.h"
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

}  // namespace

void RegisterSocialComponents(quill::engine::World& world) {
    AddFriendsRowLine(world);
    RegisterGameComponents<UIPopupFriend, UIPopupFriendDetail, UIPopupRanking, UIPopupRankingBenefit>(world);
    RegisterGameComponents<Quillamor::Events::EventFBBindBtn>(world);  // the friend list's bind button
}

}  // namespace Quillamor::UIs
