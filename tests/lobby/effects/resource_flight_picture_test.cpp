#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>

#include "platform/render/font_library.h"
#include "platform/render/frame.h"
#include "platform/render/ui_renderer.h"
#include "tests/lobby/effects/effects_fixture.h"
#include "tests/support/screenshot.h"

namespace {

using Quillamor::Effects::Testing::EffectsTest;

// A win of coins mid-way: icons between the centre and the coin box, which sits on the upper layer
// and shows the amount rising under it.
TEST_F(EffectsTest, ACoinWinMidFlightIsDrawnOverTheScreen) {
    manager->defaultDataList.push_back(
        {GameResourceDataModel::m75, {GameResourceType::Coin, nullptr, 0, 12, 0.05f, 50, 250, nullptr, 3, 0.6f}});
    ResourceCollectManager::playNext(GameResourceType::Coin, 1234567);
    while (AmountTexts().empty() && elapsed < 5) StepFor(Quillamor::Effects::Testing::kFrame);
    StepFor(0.3f);
    ASSERT_FALSE(Icons().empty());
    ASSERT_EQ(AmountTexts().size(), 1u);
    std::cout << world.Dump(screen);

    quill::render::FontLibrary fonts;
    quill::render::Frame frame = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(frame, "resource_flight_coins");
    const uint32_t coin = quill::render::PackArgb({1, 0.8f, 0.1f, 1});
    EXPECT_TRUE(std::any_of(frame.argb().begin(), frame.argb().end(),
                            [coin](uint32_t p) { return quill::test::Near(p, coin); }))
        << "coin icons are drawn";
}

}  // namespace
