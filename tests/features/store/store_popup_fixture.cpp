#include "tests/features/store/store_popup_fixture.h"

#include "app/popups/ui_popup_factory.h"
#include "core/popups/content_template.h"
#include "features/store/register_store_components.h"
#include "features/store/store_popup_parts.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "server/requests/catalogue/api_get_special_promotion.h"
#include "tests/support/screenshot.h"

namespace Quillamor::Store::Testing {

using namespace Quillamor::Mgrs;

void StorePopupTest::SetUp() {
    PurchaseFlowTest::SetUp();
    if (HasFatalFailure()) return;
    auto* game = GameMgr::instance();
    game->_specialPromotionHandler = sale = game->gameObject()->AddComponent<GameMgr_SpecialPromotionHandler>();
    apiMgr->_apiMethods._apiGetSpecialPromotion = AddTemplate<Quillamor::API::APIGetSpecialPromotion>();
    Quillamor::UIs::RegisterStoreComponents(world);
    Quillamor::UIs::RegisterLobbyWidgetComponents(world);
    Quillamor::UIs::LoadStorePopupParts(world);
    auto& prefabs = popups->_popupUIPrefabContainer;
    prefabs._popupUIStorePrefab = LoadContentTemplate(world, "UIPopupStore", "popups/UIPopupStore.template.json");
    prefabs._popupUIStoreDealPrefab = LoadContentTemplate(world, "UIPopupStoreDeal", "popups/UIPopupStoreDeal.template.json");
    prefabs._popupUIStore_VIPTab_VIPBenefit =
        LoadContentTemplate(world, "UIPopupStore_VIPTab_VIPBenefit", "popups/UIPopupStore_VIPTab_VIPBenefit.template.json");
    ASSERT_NE(prefabs._popupUIStorePrefab, nullptr) << log.Text();
    uiMgr->gameObject()->AddComponent<Quillamor::App::UIPopupFactory>();
    for (uint32_t colour : {0xFFB07A3Cu, 0xFFC0C0D0u, 0xFFE8C040u}) {
        auto texture = std::make_shared<quill::ui::Texture>("vip_badge", 1, 1, std::vector<uint32_t>{colour});
        badges.push_back(std::make_shared<quill::ui::Sprite>("vip_badge_" + std::to_string(badges.size() + 1), texture));
    }
    PlayerMgr::instance()->_vipIconSprite = badges;
    storeSettings.catalogue = {
        {"quill.chip.small", {"$0.99", "0.99", "USD", "Pile of Coins", "100,000 coins"}},
        {"quill.chip.large", {"$9.99", "9.99", "USD", "Sack of Coins", "1,500,000 coins"}},
        {"quill.chip.huge", {"$99.99", "99.99", "USD", "Chest of Coins", "25 quintillion coins"}},
        {"quill.chip.mega", {"$199.99", "199.99", "USD", "Vault of Coins", "60,000,000 coins"}},
        {"quill.chip.medium", {"$4.99", "4.99", "USD", "Bag of Coins", "600,000 coins"}},
        {"quill.special.sale", {"$4.99", "4.99", "USD", "Special Sale", "2,000,000 coins"}},
    };
    StartPurchasing();
    LoadPlayerAndSale();
}

void StorePopupTest::LoadPlayerAndSale() {
    ServerChips();
    auto outcome = APITest::Record(false);
    Quillamor::API::APIGetSpecialPromotion::PrepareAPI(
        Quillamor::API::APIGetSpecialPromotion::Template(apiMgr->_apiMethods._apiGetSpecialPromotion), outcome->request);
    ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; })) << log.Text();
    ASSERT_EQ(outcome->success, 1) << log.Text();
    ASSERT_NE(playerInfo->_playerInfo, nullptr);
}

UIs::UIPopupStore::StoreTab StorePopupTest::ShownTab(const UIs::UIPopupStore& store) {
    int shown = -1;
    for (size_t i = 0; i < store._tabs.size(); ++i) {
        if (!store._tabs[i]->gameObject()->activeSelf()) continue;
        if (shown >= 0) return UIs::UIPopupStore::StoreTab::Count;
        shown = static_cast<int>(i);
    }
    return shown < 0 ? UIs::UIPopupStore::StoreTab::Count : static_cast<UIs::UIPopupStore::StoreTab>(shown);
}

bool StorePopupTest::TapAt(quill::engine::Component& popup, const std::string& path) {
    quill::engine::GameObject* object = popup.gameObject()->Find(path);
    auto* button = object != nullptr ? object->GetComponent<quill::ui::Button>() : nullptr;
    const bool tapped = button != nullptr && quill::ui::Tap(*button);
    Step();
    return tapped;
}

void StorePopupTest::Screenshot(const std::string& name) {
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), name);
}

}  // namespace Quillamor::Store::Testing
