#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main_scene.h"
#include "tests/app/login_screen_dump.h"
#include "core/framework/provided.h"
#include "core/ties/facebook_user_source.h"
#include "core/ties/resource_flight.h"
#include "core/ui/ui_mgr.h"
#include "lobby/effects/resource_collect_manager.h"
#include "platform/sdk/local_sdk.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/ui/screen_dump.h"
#include "server/session/apple_login_mgr.h"
#include "server/session/facebook_mgr.h"
#include "server/session/identity_sdks.h"
#include "server/ties/coin_flight.h"
#include "server/ties/identity_sources.h"
#include "tests/support/temp_folder.h"

using namespace quill::engine;
using Quillamor::Data::UIs::DataUIFading;
using Quillamor::Mgrs::UIMgr;
using Type = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

namespace {

TEST(MainScene, ItsScreensSwitchFadeAndLoseInputAsTheStartUpAsks) {
    quill::testing::TempFolder persistent;  // no saved login: the login screen shows both buttons
    quill::storage::DataFolders::SetPersistent(persistent.Path());
    World world;
    BuildMainScene(world);
    UIMgr* ui = UIMgr::instance();
    ASSERT_NE(ui, nullptr);
    Quillamor::Mgrs::UIMgr_UIViewHandler* views = ui->_uiViewHandler.Get();
    ASSERT_NE(views, nullptr);

    // As the start-up flow does: input off on layers 1 and 2, a screen, a fade in from black.
    ui->ToggleAllUILayerInteraction(false);
    views->GoToCorrespondingUI(Type::UICompanyLogo, nullptr);
    auto fadeIn = std::make_shared<DataUIFading>();
    int ended = 0;
    fadeIn->_fadeInDelegate += [&ended] { ++ended; };
    views->OperateUIFading(fadeIn);
    world.Step(1.0f / 60);
    EXPECT_EQ(quill::ui::ScreenDump(world),
              "canvas UILayer1 order=0  raycaster off\n"
              "canvas UILayer2 order=10  raycaster off\n"
              "canvas UILayer3 order=20\n"
              "canvas PopupInGameHolder order=50\n"
              "canvas ResourceEffectLayer order=55\n"
              "canvas PopupSystemHolder order=60\n"
              "canvas UIFadingLayer order=100\n"
              "  UIFading\n"
              "    FadingImage  image='' a=1\n");
    for (int frame = 0; frame < 70; ++frame) world.Step(1.0f / 60);
    EXPECT_EQ(ended, 1);
    // Meanwhile the start-up flow has entered the login screen, which waits for the game config
    // with its input off.
    EXPECT_EQ(views->currentView()->gameObject()->name(), "UIMain");
    EXPECT_EQ(quill::ui::ScreenDump(world),
              "canvas UILayer1 order=0  raycaster off\n"
              "canvas UILayer2 order=10  raycaster off\n"
              + std::string(kWaitingLoginScreenDump) +
              "canvas PopupInGameHolder order=50\n"
              "canvas ResourceEffectLayer order=55\n"
              "canvas PopupSystemHolder order=60\n"
              "canvas UIFadingLayer order=100\n");
}

TEST(MainScene, ItsFlyingResourcesLandOnTheOverlayBarsCollectors) {
    World world;
    BuildMainScene(world);
    ResourceCollectManager* flight = ResourceCollectManager::instance();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(Quillamor::Frameworks::Provided<Quillamor::Mgrs::ICoinFlight>(), flight);
    EXPECT_EQ(Quillamor::Frameworks::Provided<Quillamor::Mgrs::IResourceFlight>(), flight);
    ASSERT_TRUE(flight->collecterCanvas);
    ASSERT_TRUE(flight->coinsCollector);
    EXPECT_EQ(flight->coinsCollector->gameObject()->name(), "Coins");
    ASSERT_TRUE(flight->freeWheelCollector);
    EXPECT_EQ(flight->freeWheelCollector->gameObject()->name(), "LuckyWheelBtn");
    ASSERT_TRUE(flight->piggyBankCollector);
    EXPECT_EQ(flight->piggyBankCollector->gameObject()->name(), "PiggyBtn");
    EXPECT_EQ(flight->defaultDataList.size(), 8u);
    EXPECT_TRUE(flight->coinPrefab && flight->freeWheelPrefab && flight->piggyBankItemPrefab && flight->progressBarExpPrefab);
}

TEST(MainScene, ItsSessionManagersStartTheFacebookSdkAndProvideTheIdentities) {
    World world;
    quill::sdk::LocalSdk sdk(world);
    Quillamor::IdentitySdks::Of(world).Use(&sdk.facebook());
    Quillamor::IdentitySdks::Of(world).Use(&sdk.apple());
    BuildMainScene(world);
    auto* facebook = Quillamor::Mgrs::FacebookMgr::instance();
    auto* apple = Quillamor::Mgrs::AppleLoginMgr::instance();
    ASSERT_NE(facebook, nullptr);
    ASSERT_NE(apple, nullptr);
    EXPECT_NE(facebook->_fbLoginHandler.Get(), nullptr);
    EXPECT_NE(facebook->_getFBUserInfoHandler.Get(), nullptr);
    EXPECT_NE(facebook->_getFBFdListHandler.Get(), nullptr);
    EXPECT_EQ(Quillamor::Frameworks::Provided<Quillamor::Mgrs::IFacebookUserSource>(), facebook);
    EXPECT_EQ(Quillamor::Frameworks::Provided<Quillamor::API::IAppleUserSource>(), apple);
    EXPECT_NE(Quillamor::Frameworks::Provided<Quillamor::API::IDeviceIdentitySource>(), nullptr);
    for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 60);
    EXPECT_TRUE(sdk.facebook().IsInitialized());
    EXPECT_EQ(sdk.facebook().Count("ActivateApp"), 1u);
    EXPECT_TRUE(apple->siwa);
    Quillamor::IdentitySdks::Of(world).Clear();
}

}  // namespace
