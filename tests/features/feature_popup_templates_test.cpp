#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/popups/content_template.h"
#include "core/popups/instantiate_popup.h"
#include "core/popups/register_popups.h"
#include "core/framework/data_node.h"
#include "features/boosters/register_boosters_components.h"
#include "features/boosters/ui_popup_props.h"
#include "features/daily_rewards/register_daily_rewards_components.h"
#include "features/daily_rewards/ui_popup_daily_login_claim.h"
#include "features/daily_rewards/ui_popup_level_up.h"
#include "features/inbox/data_ui_popup_mail_box_gift_btn.h"
#include "features/inbox/data_ui_popup_mission_claim_btn.h"
#include "features/inbox/register_inbox_components.h"
#include "features/inbox/ui_popup_mail_box.h"
#include "features/inbox/ui_popup_mission.h"
#include "features/offers/register_offers_components.h"
#include "features/offers/ui_popup_piggy_bank.h"
#include "features/offers/ui_popup_promotion.h"
#include "features/offers/ui_popup_revival_package.h"
#include "features/profile/data_ui_popup_profile_setting_toggle_btn.h"
#include "features/profile/register_profile_components.h"
#include "features/profile/ui_popup_fb_bind_fail_warning.h"
#include "features/profile/ui_popup_profile.h"
#include "features/social/register_social_components.h"
#include "features/social/ui_popup_friend.h"
#include "features/social/ui_popup_friend_detail.h"
#include "features/social/ui_popup_ranking.h"
#include "features/social/ui_popup_ranking_benefit.h"
#include "features/store/register_store_components.h"
#include "features/store/ui_popup_store.h"
#include "features/store/ui_popup_store_deal.h"
#include "features/store/ui_popup_store_vip_tab_vip_benefit.h"
#include "features/wheel/data_ui_popup_wheel_btn.h"
#include "features/wheel/register_wheel_components.h"
#include "features/wheel/ui_popup_wheel.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tap.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_components.h"

using namespace Quillamor;
using quill::engine::GameObject;
using quill::engine::World;

namespace {

// A feature popup built from its shipped template under a holder and entered with a fresh record
// whose close callback the test gives.
struct Entered {
    UIs::UIPopupBase* popup = nullptr;
    quill::ui::Text* title = nullptr;
    quill::ui::Button* close = nullptr;  // the one confirm button
};

// A record the popup stays open with: the level-up popup closes at once without a gift.
template <class Record>
void MakeShowable(Record&) {}
void MakeShowable(Data::UIPopups::DataUIPopupLevelUp& record) {
    record._lvUpGifts = std::make_shared<std::vector<Data::UIPopups::DataUIPopupLevelUp::LevelUpGift>>(1);
}

template <class TPopup>
Entered Enter(World& world, GameObject* holder, CB closed) {
    using Record = typename std::remove_cvref_t<decltype(std::declval<TPopup&>().Data())>::element_type;
    const std::string name(TPopup::kTypeName);
    TPopup* popup = Mgrs::InstantiatePopup<TPopup>(
        Mgrs::LoadContentTemplate(world, name, "popups/" + name + ".template.json"), holder);
    if (popup == nullptr) return {};
    auto record = std::make_shared<Record>();
    MakeShowable(*record);
    record->_confirmDelegate = std::move(closed);
    popup->OnEnter(record);
    Entered entered{popup};
    if (GameObject* title = popup->gameObject()->Find("Window/Title"))
        entered.title = title->GetComponent<quill::ui::Text>();
    if (popup->_confirmButtons.size() == 1 && popup->_confirmButtons[0])
        entered.close = popup->_confirmButtons[0]->gameObject()->template GetComponent<quill::ui::Button>();
    return entered;
}

struct Case {
    std::string_view name;
    Entered (*enter)(World&, GameObject*, CB);
};

// Wraps a popup class as a table row; the name is used as the trace label, so a failure tells
// which popup it belongs to.
template <class TPopup>
constexpr Case CaseOf() {
    return {TPopup::kTypeName, &Enter<TPopup>};
}

// A popup is covered by the test once it has a row here, and its components must be registered in
// the fixture's constructor as well.
const Case kFeaturePopups[] = {
    CaseOf<UIs::UIPopupStore>(),
    CaseOf<UIs::UIPopupStoreDeal>(),
    CaseOf<UIs::UIPopupStore_VIPTab_VIPBenefit>(),
    CaseOf<UIs::UIPopupProps>(),
    CaseOf<UIs::UIPopupDailyLoginClaim>(),
    CaseOf<UIs::UIPopupLevelUp>(),
    CaseOf<UIs::UIPopupMission>(),
    CaseOf<UIs::UIPopupMailBox>(),
    CaseOf<UIs::UIPopupPiggyBank>(),
    CaseOf<UIs::UIPopupRevivalPackage>(),
    CaseOf<UIs::UIPopupPromotion>(),
    CaseOf<UIs::UIPopupWheel>(),
    CaseOf<UIs::UIPopupProfile>(),
    CaseOf<UIs::UIPopupFBBindFailWarning>(),
    CaseOf<UIs::UIPopupFriend>(),
    CaseOf<UIs::UIPopupFriendDetail>(),
    CaseOf<UIs::UIPopupRanking>(),
    CaseOf<UIs::UIPopupRankingBenefit>(),
};

// The buttons' records are each their own node type.
template <class TRecord>
constexpr bool kIsOwnNode = std::is_base_of_v<Data::GenericDataNode<TRecord>, TRecord>;
// The node base must be instantiated with the record itself. A record that merely inherits the
// node base of another record type stops the build here.
static_assert(kIsOwnNode<Data::UIPopups::DataUIPopupMailBox_GiftBtn>);
static_assert(kIsOwnNode<Data::UIPopups::DataUIPopupMission_ClaimBtn>);
static_assert(kIsOwnNode<Data::UIPopups::DataUIPopupProfileSetting_ToggleBtn>);
static_assert(kIsOwnNode<Data::UIPopups::DataUIPopupWheelBtn>);

struct FeaturePopups : ::testing::Test {
    quill::engine::ConsoleCapture log;
    World world;
    GameObject* holder = world.CreateObject("PopupSystemHolder");

    FeaturePopups() {
        quill::ui::RegisterComponents(world.registry());
        UIs::RegisterPopupComponents(world);
        UIs::RegisterStoreComponents(world);
        UIs::RegisterBoosterComponents(world);
        UIs::RegisterDailyRewardComponents(world);
        UIs::RegisterInboxComponents(world);
        UIs::RegisterOfferComponents(world);
        UIs::RegisterWheelComponents(world);
        UIs::RegisterLobbyWidgetComponents(world);  // the profile shows the player's bars and avatar
        UIs::RegisterProfileComponents(world);
        UIs::RegisterSocialComponents(world);
        auto* rect = holder->AddComponent<quill::ui::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        holder->AddComponent<quill::ui::Canvas>();
        holder->AddComponent<quill::ui::GraphicRaycaster>();
    }
};

}  // namespace

TEST_F(FeaturePopups, EachTemplateBuildsItsPopupWithAPlainTitleAndOneCloseButtonThatATapCloses) {
    for (const Case& popupClass : kFeaturePopups) {
        SCOPED_TRACE(popupClass.name);
        // The callback holds this counter by reference, so the popup has to be closed before the
        // loop's turn ends.
        int closes = 0;
        const Entered entered = popupClass.enter(world, holder, CB([&closes] { ++closes; }));
        ASSERT_NE(entered.popup, nullptr) << log.Text();
        ASSERT_NE(entered.title, nullptr);
        EXPECT_FALSE(entered.title->richText);
        ASSERT_NE(entered.close, nullptr);
        world.Step(0.05f);

        ASSERT_TRUE(quill::ui::Tap(*entered.close)) << log.Text();
        EXPECT_EQ(closes, 1);
        // Closing marks the object and leaves it readable until the world steps, so this check has
        // to come before the Step below, which lets the world move on before the next popup enters
        // under the same holder.
        EXPECT_TRUE(entered.popup->gameObject()->destroying());
        world.Step(0.05f);
    }
}
