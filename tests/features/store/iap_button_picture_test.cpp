#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/store/my_iap_button.h"
#include "features/store/my_iap_button_manager.h"
#include "features/store/my_iap_button_template.h"
#include "features/store/store_sdk.h"
#include "platform/anim/register.h"
#include "platform/device/game_window.h"
#include "platform/engine/world.h"
#include "platform/render/ui_renderer.h"
#include "platform/sdk/local_sdk.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_components.h"
#include "tests/support/screenshot.h"
#include "tests/support/window_click.h"

namespace {

using Quillamor::API::GameProductReply::IAPInfo;
using quill::test::Hex;
using quill::test::Near;

IAPInfo Package(std::string id, std::string vp, std::string hot, std::string best) {
    IAPInfo info;
    info.id = id;
    info.name = id == "quill.chip.small" ? "Pile of Coins" : id == "quill.chip.large" ? "Sack of Coins" : "Chest of Coins";
    info.vpAmount = std::move(vp);
    info.hotSelling = std::move(hot);
    info.adminChoice = std::move(best);
    return info;
}

// Three coin packages of the button template on a 1920 x 1080 canvas, the store stand-in selling
// them with its own texts.
struct IAPButtonPicture : ::testing::Test {
    quill::engine::World world;
    std::unique_ptr<quill::sdk::LocalSdk> sdk;
    quill::render::FontLibrary fonts;
    std::vector<MyIAPButton*> buttons;

    void SetUp() override {
        quill::ui::RegisterComponents(world.registry());
        quill::anim::RegisterComponents(world.registry());
        quill::sdk::LocalSdkSettings settings;
        settings.store.catalogue = {
            {"quill.chip.small", {"$0.99", "0.99", "USD", "Pile of Coins", "100,000 coins"}},
            {"quill.chip.large", {"$9.99", "9.99", "USD", "Sack of Coins", "1,500,000 coins"}},
            {"quill.chip.huge", {"$99.99", "99.99", "USD", "Chest of Coins", "25,000,000 coins"}},
        };
        sdk = std::make_unique<quill::sdk::LocalSdk>(world, std::move(settings));
        Quillamor::StoreSdk::Of(world).Use(&sdk->store());
        auto catalogue = std::make_shared<Quillamor::API::GameProductReply::ResponseData>();
        catalogue->chip = {Package("quill.chip.small", "10", "false", "false"), Package("quill.chip.large", "120", "true", "false"),
                           Package("quill.chip.huge", "1500", "false", "true")};
        MyIAPButtonManager::Instance()->initWithData(catalogue);
        for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 60);
        ASSERT_TRUE(sdk->store().IsInitialized());

        auto* canvas = world.CreateObject("StoreCanvas");
        canvas->AddComponent<quill::ui::Canvas>();
        canvas->AddComponent<quill::ui::GraphicRaycaster>();
        auto background = canvas->AddComponent<quill::ui::Image>();
        background->SetColor({0.08, 0.06, 0.14, 1});
        auto buttonTemplate = LoadIAPButtonTemplate(world);
        ASSERT_NE(buttonTemplate, nullptr);
        float x = -440;
        for (const IAPInfo& info : catalogue->chip) {
            auto* object = world.Instantiate(*buttonTemplate, canvas);
            object->GetComponent<quill::ui::RectTransform>()->anchoredPosition = {x, 0};
            x += 440;
            auto* button = object->GetComponent<MyIAPButton>();
            button->Init(info);
            buttons.push_back(button);
        }
        world.Step(1.0f / 60);
    }
    void TearDown() override {
        Quillamor::StoreSdk::Of(world).Clear();
        sdk.reset();
    }

    static quill::ui::Rect ScreenRect(const quill::engine::GameObject* object) {
        return object->GetComponent<quill::ui::RectTransform>()->screenRect();
    }
};

// Each package shows its name, the store's description and price, its VIP points and its badge;
// the price bar draws in its colour inside the card.
TEST_F(IAPButtonPicture, ThePackagesShowTheStoresTextsAndTheirBadges) {
    quill::render::Frame frame = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(frame, "iap_buttons");
    const std::vector<std::vector<std::string>> texts = {
        {"Pile of Coins", "100,000 coins", "$0.99", "+10 VIP POINTS"},
        {"Sack of Coins", "1,500,000 coins", "$9.99", "+120 VIP POINTS"},
        {"Chest of Coins", "25,000,000 coins", "$99.99", "+1500 VIP POINTS"},
    };
    for (size_t i = 0; i < buttons.size(); ++i) {
        MyIAPButton& b = *buttons[i];
        SCOPED_TRACE(b.productId());
        EXPECT_EQ((std::vector<std::string>{b.titleText->text, b.descriptionText->text, b.priceText->text, b._vipPtTxt->text}), texts[i]);
        EXPECT_EQ(b._hotSellImg->gameObject()->activeSelf(), i == 1);
        EXPECT_EQ(b._bestValueImg->gameObject()->activeSelf(), i == 2);
        const auto* bar = b.gameObject()->Find("PriceBar");
        quill::ui::Rect price = ScreenRect(bar);
        quill::ui::Rect card = ScreenRect(b.gameObject());
        EXPECT_TRUE(price.min.x > card.min.x && price.max().x < card.max().x && price.min.y > card.min.y) << "the price bar inside the card";
        uint32_t fill = frame.PixelAt({price.min.x + 3, price.min.y + 3});
        EXPECT_TRUE(Near(fill, quill::render::PackArgb(bar->GetComponent<quill::ui::Image>()->color()), 3)) << Hex(fill);
    }
}

// A click at a package in the window on the virtual display starts its purchase.
TEST_F(IAPButtonPicture, AClickAtAPackageInTheWindowStartsItsPurchase) {
    quill::test::GameScreenWindow desktop;
    ASSERT_TRUE(desktop.Open()) << desktop.error;
    auto& shown = desktop.window;
    shown->Present(quill::render::RenderScreen(world, fonts));
    quill::test::SaveScreenshot(shown->Capture(), "iap_buttons_window");
    quill::test::ClickInWindow(*shown, ScreenRect(buttons[1]->gameObject()).center());
    EXPECT_TRUE(shown->Pump(world));
    EXPECT_EQ(sdk->store().Count("InitiatePurchase"), 1u);
    EXPECT_EQ(sdk->store().LastParameters("InitiatePurchase")["productId"], "quill.chip.large");
}

}  // namespace
