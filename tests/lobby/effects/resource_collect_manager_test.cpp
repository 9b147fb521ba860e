#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/framework/provided.h"
#include "server/ties/coin_flight.h"
#include "tests/lobby/effects/effects_fixture.h"

namespace {

using quill::data::Decimal;
using M = GameResourceDataModel;
using Quillamor::Effects::Testing::EffectsTest;
using Quillamor::Effects::Testing::kFrame;

struct BandCase {
    GameResourceType type;
    int64_t amount;
    M model;
};

TEST(ResourceBands, EachBoundBelongsToTheLowerBand) {
    const std::vector<BandCase> cases = {
        {GameResourceType::Coin, 0, M::m25},           {GameResourceType::Coin, -5, M::m25},
        {GameResourceType::Coin, 1, M::m5},            {GameResourceType::Coin, 30000, M::m5},
        {GameResourceType::Coin, 30001, M::m10},       {GameResourceType::Coin, 90000, M::m10},
        {GameResourceType::Coin, 150000, M::m25},      {GameResourceType::Coin, 500000, M::m50},
        {GameResourceType::Coin, 1500000, M::m75},     {GameResourceType::Coin, 5000000, M::m100},
        {GameResourceType::Coin, 15000000, M::m200},   {GameResourceType::Coin, 15000001, M::m500},
        {GameResourceType::piggyBank, 0, M::m5},       {GameResourceType::piggyBank, 400, M::m5},
        {GameResourceType::piggyBank, 401, M::m10},    {GameResourceType::piggyBank, 8000, M::m10},
        {GameResourceType::piggyBank, 40000, M::m25},  {GameResourceType::piggyBank, 200000, M::m50},
        {GameResourceType::piggyBank, 400000, M::m75}, {GameResourceType::piggyBank, 400001, M::m100},
        {GameResourceType::FreeWheel, 90000000, M::m5}, {GameResourceType::LvExp, 1, M::m10},
        {GameResourceType::ProgressBar, 0, M::m10},
    };
    for (const BandCase& c : cases)
        EXPECT_EQ(ResourceCollectManager::getModelByType(c.type, Decimal(c.amount)), c.model)
            << GameResourceTypeName(c.type) << " " << c.amount;
}

TEST(ResourceCollectAnimationData, GapSpreadsTheDurationOverWavesElseIcons) {
    EXPECT_FLOAT_EQ(ResourceCollectAnimationData(GameResourceType::Coin, nullptr, 1, 10, 0.05f, 50, 250, nullptr, 4, 2)
                        .creationTimeGap, 0.5f);
    EXPECT_FLOAT_EQ(ResourceCollectAnimationData(GameResourceType::Coin, nullptr, 1, 8, 0.05f, 50, 250, nullptr, -1, 2)
                        .creationTimeGap, 0.25f);
    EXPECT_FLOAT_EQ(ResourceCollectAnimationData(GameResourceType::Coin, nullptr, 1, 8, 0.07f, 50, 250, nullptr, -1, 0)
                        .creationTimeGap, 0.07f);
}

TEST_F(EffectsTest, WithoutPresetsOneCoinFliesAfterThreeSeconds) {
    ResourceCollectManager::playNext(GameResourceType::Coin, 5000);
    StepFor(2.9f);
    EXPECT_TRUE(Icons().empty());
    StepFor(0.2f);
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_EQ(Icons().front()->collector.Get(), coinBox);
    EXPECT_EQ(Icons().front()->Amount(), Decimal(5000));
}

TEST_F(EffectsTest, FourFreeWheelsFlyAQuarterSecondApartFromTheManager) {
    ResourceCollectManager::playNext(GameResourceType::FreeWheel, 4);
    const std::vector<float> spawnedAt = SpawnTimes(1.2f, manager->gameObject());
    ASSERT_EQ(spawnedAt.size(), 4u);
    for (size_t i = 1; i < spawnedAt.size(); ++i) EXPECT_NEAR(spawnedAt[i] - spawnedAt[i - 1], 0.25f, 2 * kFrame);
}

TEST_F(EffectsTest, RegistrationsPlayFirstInFirstOutPerKind) {
    ResourceCreator* first = Creator("First", GameResourceType::Coin, {-300, 0});
    ResourceCreator* second = Creator("Second", GameResourceType::Coin, {300, 0});
    ResourceCollectManager::registerCreation(first, M::m5);
    ResourceCollectManager::registerCreation(second, M::m5);

    ResourceCollectManager::playNext(GameResourceType::FreeWheel, 1);
    EXPECT_EQ(manager->registeredCreatorList.size(), 2u) << "another kind leaves them";
    ResourceCollectManager::playNext(GameResourceType::Coin, 100);
    ASSERT_EQ(manager->registeredCreatorList.size(), 1u);
    EXPECT_EQ(manager->registeredCreatorList.front().creator.Get(), second);
    StepFor(3);  // the free wheel has flown
    ResourceObject* coin = StepUntilIcon();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Type(), GameResourceType::Coin);
    EXPECT_NEAR(coin->gameObject()->position().x, first->gameObject()->position().x, 20) << "bursts out of the first source";
}

TEST_F(EffectsTest, AGoneSourceIsDroppedAndTheNextLiveOnePlays) {
    ResourceCreator* closed = Creator("Closed", GameResourceType::piggyBank, {-300, 0});
    ResourceCreator* open = Creator("Open", GameResourceType::piggyBank, {300, 0});
    ResourceCollectManager::registerCreation(closed, M::m5);
    ResourceCollectManager::registerCreation(open, M::m5);
    world.Destroy(closed->gameObject());
    StepFor(kFrame);
    ResourceCollectManager::playNext(GameResourceType::piggyBank, 10);
    EXPECT_TRUE(manager->registeredCreatorList.empty());
    ResourceObject* piggy = StepUntilIcon();
    ASSERT_NE(piggy, nullptr);
    EXPECT_NEAR(piggy->gameObject()->position().x, open->gameObject()->position().x, 20);
}

TEST_F(EffectsTest, TenIconsInThreeWavesComeFourAWave) {
    ResourceCollectAnimationData preset(GameResourceType::Coin, nullptr, 0, 10, 0.05f, 50, 250, nullptr, 3, 1.5f);
    manager->defaultDataList.push_back({M::m10, preset});
    ResourceCollectManager::playNext(GameResourceType::Coin, 50000);
    const std::vector<std::pair<float, size_t>> counts = {{0.45f, 0}, {0.1f, 4}, {0.45f, 8}, {0.5f, 12}};
    for (const auto& [seconds, expected] : counts) {
        StepFor(seconds);
        EXPECT_EQ(world.FindObjectsOfType<ResourceObject>().size() - 4, expected) << "at " << elapsed;
    }
    std::vector<Decimal> amounts;
    for (auto* icon : Icons()) amounts.push_back(icon->Amount());
    EXPECT_EQ(std::count(amounts.begin(), amounts.end(), Decimal(50000)), 1);
}

TEST_F(EffectsTest, OneAmountTextRisesWhenTheCarryingIconLands) {
    ResourceCollectAnimationData preset(GameResourceType::Coin, nullptr, 0, 5, 0.05f, 50, 250, nullptr, -1, 0.5f);
    manager->defaultDataList.push_back({M::m5, preset});
    ResourceCollectManager::playNext(GameResourceType::Coin, 1234567);  // a band the presets lack
    ResourceCollectManager::playNext(GameResourceType::Coin, 12345);
    size_t mostTexts = 0;
    while (elapsed < 2.5f) {
        StepFor(kFrame);
        mostTexts = std::max(mostTexts, AmountTexts().size());
        if (AmountTexts().size() == 1) {
            EXPECT_EQ(AmountTexts().front(), "+12,345");
        }
    }
    EXPECT_EQ(mostTexts, 1u);
    StepFor(3);
    EXPECT_EQ(AmountTexts().size(), 1u) << "the other effect's text";
    EXPECT_EQ(AmountTexts().front(), "+1,234,567");
    StepFor(3);
    EXPECT_TRUE(AmountTexts().empty()) << "each text destroys itself";
    EXPECT_TRUE(Icons().empty());
}

TEST_F(EffectsTest, AnIconOfTheWrongKindIsDroppedWithALine) {
    ResourceCollectManager::playNext(GameResourceType::piggyBank, 900, coinBox);
    StepFor(5);
    EXPECT_NE(log.Text().find("Wrong Type [Coin] -> [piggyBank]"), std::string::npos) << log.Text();
    EXPECT_TRUE(AmountTexts().empty());
    EXPECT_TRUE(Icons().empty());
}

TEST_F(EffectsTest, KindsWithoutADefaultLogAndShowNothing) {
    for (GameResourceType type : {GameResourceType::LvExp, GameResourceType::VipExp, GameResourceType::ProgressBar}) {
        ResourceCollectManager::playNext(type, 10);
        EXPECT_NE(log.Text().find("No flight of " + std::string(GameResourceTypeName(type))), std::string::npos);
    }
    coinBox->amountDisplayPos = {};
    ResourceCollectManager::playNext(GameResourceType::Coin, 10);
    StepFor(5);
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(AmountTexts().empty());
    EXPECT_NE(log.Text().find("No amount display place on CoinBox"), std::string::npos) << log.Text();
}

TEST_F(EffectsTest, TheCollectorGoesBackOneSecondAfterTheLastIconLands) {
    for (bool canMove : {true, false}) {
        coinBox->canMoveUpperLayer = canMove;
        const quill::engine::Vec3 home = coinBox->gameObject()->transform().localPosition;
        ResourceCollectManager::playNext(GameResourceType::Coin, 10);
        StepFor(kFrame);
        EXPECT_EQ(coinBox->gameObject()->parent(), canMove ? upperLayer : topBar);
        ASSERT_NE(StepUntilIcon(), nullptr);
        while (!Icons().empty()) StepFor(kFrame);
        StepFor(0.9f);
        EXPECT_EQ(coinBox->gameObject()->parent(), canMove ? upperLayer : topBar) << "still lifted";
        StepFor(0.2f);
        EXPECT_EQ(coinBox->gameObject()->parent(), topBar);
        EXPECT_EQ(coinBox->gameObject()->transform().localPosition, home);
    }
}

TEST_F(EffectsTest, OverlappingEffectsRestoreOnceTheLastEnds) {
    ResourceCollectManager::playNext(GameResourceType::Coin, 10);
    StepFor(1.5f);
    ResourceCollectManager::playNext(GameResourceType::Coin, 20);
    StepFor(3);  // the first effect has ended, the second flies
    EXPECT_EQ(coinBox->gameObject()->parent(), upperLayer);
    ASSERT_EQ(Icons().size(), 1u);
    world.Destroy(Icons().front()->gameObject());  // gone before it landed
    StepFor(1.1f);
    EXPECT_EQ(coinBox->gameObject()->parent(), topBar);
}

TEST_F(EffectsTest, OneEffectFliesAtMostAHundredIconsAndShowsTheWholeAmount) {
    ResourceCollectManager::playNext(GameResourceType::FreeWheel, 250);
    size_t spawned = 0;
    bool shown = false;
    while (elapsed < 3) {
        StepFor(kFrame);
        spawned += NewIcons();
        for (const std::string& text : AmountTexts()) shown = shown || text == "+250";
    }
    EXPECT_EQ(spawned, size_t(ResourceCollectManager::kMaxIconsPerEffect));
    EXPECT_TRUE(shown);
}

TEST_F(EffectsTest, TheLastManagerCreatedServesTheWorldAndTheCoinFlight) {
    EXPECT_EQ(ResourceCollectManager::instance(), manager);
    EXPECT_EQ(Quillamor::Frameworks::Provided<Quillamor::Mgrs::ICoinFlight>(), manager);
    Quillamor::Frameworks::Provided<Quillamor::Mgrs::ICoinFlight>()->PlayCoins(700);
    StepFor(3.05f);
    ASSERT_EQ(Icons().size(), 1u);
    auto* later = world.CreateObject("Later")->AddComponent<ResourceCollectManager>();
    EXPECT_EQ(ResourceCollectManager::instance(), later);
    world.Destroy(later->gameObject());
    StepFor(kFrame);
    EXPECT_EQ(ResourceCollectManager::instance(), nullptr);
    EXPECT_EQ(Quillamor::Frameworks::Provided<Quillamor::Mgrs::ICoinFlight>(), nullptr);
}

}  // namespace
