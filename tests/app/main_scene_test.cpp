/*
 * Builds the main scene in an empty world and takes its view handler through one screen change and
 * one fade. Two text dumps of the canvas tree are compared, one a single frame after the fade
 * starts and one after it has ended, so the calls and frame counts must keep their order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/main_scene.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/world.h"
#include "platform/ui/screen_dump.h"

using namespace quill::engine;
using Quillamor::Data::UIs::DataUIFading;
using Quillamor::Mgrs::UIMgr;
using Type = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

namespace {

TEST(MainScene, ItsScreensSwitchFadeAndLoseInputAsTheStartUpAsks) {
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
              "canvas PopupSystemHolder order=60\n"
              "canvas UIFadingLayer order=100\n"
              "  UIFading\n"
              "    FadingImage  image='' a=1\n");
    // Seventy frames of 1/60 s make about 1.17 s, by which time the fade must have called its
    // delegate exactly once and emptied its layer.
    for (int frame = 0; frame < 70; ++frame) world.Step(1.0f / 60);
    EXPECT_EQ(ended, 1);
    // Neither dump has a line for the logo screen, so the current view is checked by its object's
    // name.
    EXPECT_EQ(views->currentView()->gameObject()->name(), "UICompanyLogo");
    EXPECT_EQ(quill::ui::ScreenDump(world),
              "canvas UILayer1 order=0  raycaster off\n"
              "canvas UILayer2 order=10  raycaster off\n"
              "canvas UILayer3 order=20\n"
              "canvas PopupInGameHolder order=50\n"
              "canvas PopupSystemHolder order=60\n"
              "canvas UIFadingLayer order=100\n");
}

}  // namespace
