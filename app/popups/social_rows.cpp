#include <array>

#include "app/popups/feature_rows.h"
#include "app/popups/open_popup.h"
#include "app/popups/player_store.h"
#include "features/social/ui_popup_friend.h"
#include "features/social/ui_popup_friend_detail.h"
#include "features/social/ui_popup_ranking.h"
#include "features/social/ui_popup_ranking_benefit.h"

namespace Quillamor::App {

namespace {

using namespace Quillamor::Data::UIPopups;
using Quillamor::Mgrs::PlayerMgr;
using Quillamor::Mgrs::PopUpUIType;
using Quillamor::UIs::UIPopupBase;

std::shared_ptr<Quillamor::API::PlayerRankingReply::ResponseData> StoredRankings() {
    auto* rankings = PlayerMgr::Find(&PlayerMgr::_playerRankingHandler);
    return rankings != nullptr ? rankings->_playerRankingInfo : nullptr;
}

UIPopupBase* OpenFriendList(PopupRequest& request) {
    return OpenPopup<Quillamor::UIs::UIPopupFriend>(request, Prefabs(request)._popupUIFriendPrefab, PopupHolder::System,
                                         std::make_shared<DataUIPopupFriend>());
}

UIPopupBase* OpenFriendDetail(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupFriendDetail>();
    record->data = std::dynamic_pointer_cast<FriendData>(request.data);
    return OpenPopup<Quillamor::UIs::UIPopupFriendDetail>(request, Prefabs(request)._popupUIFriendDetail, PopupHolder::System,
                                               record);
}

UIPopupBase* OpenRanking(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupRanking>();
    record->_selectedTab = Quillamor::UIs::UIPopupRanking::RankingTab::WeeklyRank;
    record->_playerRankingInfo = StoredRankings();
    return OpenPopup<Quillamor::UIs::UIPopupRanking>(request, Prefabs(request)._popupUIRankingPrefab, PopupHolder::System, record);
}

UIPopupBase* OpenRankingBenefit(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupRankingBenefit>();
    if (auto rankings = StoredRankings(); rankings && rankings->megaJackpot)
        record->_megaJackpotInfo =
            std::shared_ptr<Quillamor::API::PlayerRankingReply::MegaJackpotInfo>(rankings, &*rankings->megaJackpot);
    return OpenPopup<Quillamor::UIs::UIPopupRankingBenefit>(request, Prefabs(request)._popupUIRankingBenefit, PopupHolder::System,
                                                 record);
}

constexpr std::array kRows{
    PopupRowEntry{PopUpUIType::FriendList, OpenFriendList},
    PopupRowEntry{PopUpUIType::FriendDetail, OpenFriendDetail},
    PopupRowEntry{PopUpUIType::Ranking, OpenRanking},
    PopupRowEntry{PopUpUIType::RankingBenefit, OpenRankingBenefit},
};

}  // namespace

std::span<const PopupRowEntry> SocialPopupRows() { return kRows; }

}  // namespace Quillamor::App
