/*
 * Registers the friend and ranking popups, lists and detail views alike, through the shared
 * helper; a new social popup has to join its type list.
 */
#include "features/social/register_social_components.h"

#include "features/register_game_components.h"
#include "features/social/ui_popup_friend.h"
#include "features/social/ui_popup_friend_detail.h"
#include "features/social/ui_popup_ranking.h"
#include "features/social/ui_popup_ranking_benefit.h"

namespace Quillamor::UIs {

void RegisterSocialComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupFriend, UIPopupFriendDetail, UIPopupRanking, UIPopupRankingBenefit>(world);
}

}  // namespace Quillamor::UIs
