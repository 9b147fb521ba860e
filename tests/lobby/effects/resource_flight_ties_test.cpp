#include <gtest/gtest.h>

#include <vector>

#include "core/buttons/event_game_button.h"
#include "core/framework/provided.h"
#include "core/ties/resource_flight.h"
#include "tests/lobby/effects/effects_fixture.h"

namespace {

using quill::data::Decimal;
using Quillamor::Effects::Testing::EffectsTest;
using Quillamor::Effects::Testing::kFrame;
using Quillamor::Mgrs::IResourceFlight;

class ResourceFlightTiesTest : public EffectsTest {
protected:
    // A claim button carrying a source of `type`.
    Quillamor::Events::EventGameButton* ClaimButton(GameResourceType type, quill::engine::Vec2 at) {
        ResourceCreator* creator = Creator("ClaimBtn", type, at);
        return creator->gameObject()->AddComponent<Quillamor::Events::EventGameButton>();
    }
    static IResourceFlight& Flight() { return *Quillamor::Frameworks::Provided<IResourceFlight>(); }

};

TEST_F(ResourceFlightTiesTest, AButtonsFreeWheelsFlyFromItHalfASecondInAll) {
    auto* button = ClaimButton(GameResourceType::FreeWheel, {-400, -100});
    button->checkRegisterResCreator(5);
    ASSERT_EQ(manager->registeredCreatorList.size(), 1u);
    EXPECT_EQ(manager->registeredCreatorList.front().data.objCount, 5);
    Flight().PlayNext(GameResourceType::FreeWheel, 5, nullptr);
    const std::vector<float> times = SpawnTimes(0.6f, button->gameObject());
    ASSERT_EQ(times.size(), 5u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1f, 2 * kFrame);
    StepFor(2.5f);  // the last lands by 1.8 s, and its collector goes back 1 s later
    EXPECT_EQ(wheelButton->gameObject()->parent(), screen) << "the wheel button is back";
}

TEST_F(ResourceFlightTiesTest, AButtonRegistersOtherKindsByTheirBandAndNothingWithoutASource) {
    manager->defaultDataList.push_back({GameResourceDataModel::m10, {GameResourceType::None, nullptr, 0, 3, 0.05f, 50, 250, nullptr, -1, 0.3f}});
    ClaimButton(GameResourceType::Coin, {300, 0})->checkRegisterResCreator(50000);  // band m10
    auto* plain = Box("PlainBtn", screen, {0, 0}, {100, 40}, {1, 1, 1, 1})->AddComponent<Quillamor::Events::EventGameButton>();
    plain->checkRegisterResCreator(50000);
    ASSERT_EQ(manager->registeredCreatorList.size(), 1u);
    EXPECT_EQ(manager->registeredCreatorList.front().data.objCount, 3);
    ResourceCollectManager::playNext(GameResourceType::Coin, 50000);
    EXPECT_EQ(SpawnTimes(0.5f).size(), 3u);
}

TEST_F(ResourceFlightTiesTest, PiggySavingsFlyToThePiggyBank) {
    Flight().PlayPiggyBank(300);
    ResourceObject* icon = StepUntilIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->collector.Get(), piggyBank);
    EXPECT_EQ(icon->Type(), GameResourceType::piggyBank);
}

TEST_F(ResourceFlightTiesTest, ProgressItemsFlyFromTheSymbolOnlyWhileTheRoomShowsABar) {
    auto* symbol = Box("Symbol", screen, {-200, 100}, {80, 80}, {1, 1, 1, 1});
    EXPECT_FALSE(Flight().HasProgressBarCollector());
    Flight().PlayProgressItem(*symbol);
    EXPECT_TRUE(SpawnTimes(4).empty());

    ResourceCollector* bar = Collector("ProgressBar", screen, {0, 250}, GameResourceType::ProgressBar);
    Flight().SetProgressBarCollector(bar);
    ASSERT_TRUE(Flight().HasProgressBarCollector());
    Flight().PlayProgressItem(*symbol);
    ResourceObject* item = StepUntilIcon();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->collector.Get(), bar);
    EXPECT_EQ(item->Type(), GameResourceType::ProgressBar);
    EXPECT_NEAR(item->gameObject()->position().x, symbol->position().x, 20) << "bursts out of the symbol";
    StepFor(3);
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(AmountTexts().empty()) << "an item carries no amount";
    EXPECT_EQ(log.Text().find("Wrong Type"), std::string::npos) << log.Text();

    world.Destroy(bar->gameObject());
    StepFor(kFrame);
    EXPECT_FALSE(Flight().HasProgressBarCollector()) << "the bar went with the room";
}

}  // namespace
