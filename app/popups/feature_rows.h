#pragma once

#include <span>

#include "app/popups/popup_request.h"

namespace Quillamor::App {

// The feature popups, one table per group of features.
std::span<const PopupRowEntry> StorePopupRows();    // store, its deal and VIP benefit, boosters
std::span<const PopupRowEntry> RewardPopupRows();   // daily login, level up, wheel, missions, mailbox, offers
std::span<const PopupRowEntry> ProfilePopupRows();  // profile tabs, the Facebook binding warning
std::span<const PopupRowEntry> SocialPopupRows();   // friends, rankings
std::span<const PopupRowEntry> PromotionPopupRows();

}  // namespace Quillamor::App
