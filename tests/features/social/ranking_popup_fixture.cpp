#include "tests/features/social/ranking_popup_fixture.h"

#include <ostream>

#include "core/framework/provided.h"
#include "core/popups/content_template.h"
#include "core/popups/instantiate_popup.h"
#include "features/social/register_social_components.h"
#include "features/social/ui_popup_ranking_rank_prefabs.h"
#include "lobby/widgets/player_icon_template.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "server/requests/social/api_post_player_ranking.h"
#include "server/state/countdown_clocks.h"
#include "tests/support/screenshot.h"

namespace Quillamor::Social::Testing {

using namespace Quillamor::Mgrs;
using namespace Quillamor::Data::UIPopups;

UIs::UIPopupBase* RankingFactory::CreatePopup(UIMgr_UIPopupHandler& handler, PopUpUIType type, CB,
                                             std::shared_ptr<Quillamor::Data::DataNode> data) {
    requests.push_back(type);
    auto* store = PlayerMgr::instance() != nullptr ? PlayerMgr::instance()->_playerRankingHandler.Get() : nullptr;
    auto stored = store != nullptr ? store->_playerRankingInfo : nullptr;
    if (type == PopUpUIType::Ranking) {
        auto record = std::dynamic_pointer_cast<DataUIPopupRanking>(data);
        auto* popup = InstantiatePopup<UIs::UIPopupRanking>(ranking, handler._popupUISystemHolder.Get());
        if (popup != nullptr) popup->OnEnter(record);
        return popup;
    }
    if (type == PopUpUIType::RankingBenefit) {
        auto record = std::dynamic_pointer_cast<DataUIPopupRankingBenefit>(data);
        if (record == nullptr) {
            record = std::make_shared<DataUIPopupRankingBenefit>();
            if (stored && stored->megaJackpot)
                record->_megaJackpotInfo = std::shared_ptr<Quillamor::API::PlayerRankingReply::MegaJackpotInfo>(stored, &*stored->megaJackpot);
        }
        auto* popup = InstantiatePopup<UIs::UIPopupRankingBenefit>(benefit, handler._popupUISystemHolder.Get());
        if (popup != nullptr) popup->OnEnter(record);
        return popup;
    }
    return nullptr;
}

void RankingFactory::Awake() { Quillamor::Frameworks::Provide<IUIPopupFactory>(this); }

std::ostream& operator<<(std::ostream& out, const RowView& row) {
    return out << "{filled " << row.filled << ", own " << row.own << ", \"" << row.name << "\", rank \"" << row.rank << "\", picture \""
               << row.picture << "\", gain \"" << row.gain << "\"}";
}

void RankingPopupTest::SetUp() {
    APITest::SetUp();
    UIs::RegisterLobbyWidgetComponents(world);
    UIs::RegisterSocialComponents(world);
    ASSERT_NE(UIs::LoadPlayerIconTemplate(world), nullptr) << log.Text();
    auto* players = world.CreateObject("PlayerMgr");
    auto* playerMgr = players->AddComponent<PlayerMgr>();
    playerMgr->_playerRankingHandler = rankings = players->AddComponent<PlayerMgr_PlayerRankingHandler>();
    apiMgr->_apiMethods._APIPostPlayerRanking = AddTemplate<Quillamor::API::APIPostPlayerRanking>();
    factory = uiMgr->gameObject()->AddComponent<RankingFactory>();
    factory->ranking = LoadContentTemplate(world, "UIPopupRanking", "popups/UIPopupRanking.template.json");
    factory->benefit = LoadContentTemplate(world, "UIPopupRankingBenefit", "popups/UIPopupRankingBenefit.template.json");
    ASSERT_TRUE(factory->ranking && factory->benefit) << log.Text();
    login->_username = login->_password = "seed-device-0021";
    LogIn();
}

void RankingPopupTest::TearDown() { CountdownClocks::Of(world).Use({}, {}); }

void RankingPopupTest::FetchRankings() {
    auto outcome = Record(false);
    Quillamor::API::APIPostPlayerRanking::PrepareAPI(
        Quillamor::API::APIPostPlayerRanking::Template(apiMgr->_apiMethods._APIPostPlayerRanking), outcome->request);
    ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; }));
    ASSERT_EQ(outcome->success, 1) << log.Text();
    ASSERT_TRUE(rankings->_isInitialized);
}

void RankingPopupTest::OpenRanking(Tab tab) {
    auto record = std::make_shared<DataUIPopupRanking>();
    record->_selectedTab = tab;
    record->_playerRankingInfo = rankings->_playerRankingInfo;
    popup = dynamic_cast<Popup*>(popups->CreateUIPopupOperation(PopUpUIType::Ranking, {}, record));
    ASSERT_TRUE(popup) << log.Text();
    Step();  // buttons take taps from their first frame
}

std::vector<RowView> RankingPopupTest::Rows(Tab tab) const {
    std::vector<RowView> rows;
    auto shown = [](const auto& ref) { return ref && ref->gameObject()->activeSelf(); };
    for (const auto& object : TabOf(tab)._rankInstancePools) {
        const auto* row = object->GetComponent<UIs::UIPopupRanking_WeeklyRankTab_RankPrefab>();
        RowView view{.filled = row->_contentPanel->activeSelf(), .own = shown(row->_ownBgImg)};
        if (view.filled) {
            view.name = row->_playerNameText->text;
            view.rank = shown(row->_rankNumberText) ? row->_rankNumberText->text : "";
            view.picture = shown(row->_rankNumberImg) && row->_rankNumberImg->sprite ? row->_rankNumberImg->sprite->name() : "";
            view.gain = row->_totalGainText->text;
        }
        rows.push_back(view);
    }
    return rows;
}

bool RankingPopupTest::TapAt(const std::string& path) {
    auto* open = popups->CurrentPopup();
    auto* object = open != nullptr ? open->gameObject()->Find(path) : nullptr;
    auto* button = object != nullptr ? object->GetComponent<quill::ui::Button>() : nullptr;
    return button != nullptr && quill::ui::Tap(*button);
}

void RankingPopupTest::Shoot(const char* name) {
    quill::render::FontLibrary fonts;
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), name);
}

}  // namespace Quillamor::Social::Testing
