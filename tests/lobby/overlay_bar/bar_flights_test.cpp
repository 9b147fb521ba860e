#include <iostream>
#include <string>
#include <vector>

#include "lobby/effects/resource_collect_manager.h"
#include "lobby/effects/resource_object.h"
#include "platform/render/ui_renderer.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/state/game_mgr.h"
#include "tests/lobby/effects/flight_watch.h"
#include "tests/lobby/overlay_bar/overlay_bar_fixture.h"
#include "tests/support/screenshot.h"

namespace Quillamor::Testing {
namespace {

using Stage = Quillamor::Mgrs::GameMgr::GameStage;

class BarFlightsTest : public OverlayBarTest {
protected:
    std::vector<ResourceObject*> Flying(GameResourceType type) const {
        std::vector<ResourceObject*> icons = Quillamor::Effects::Testing::FlyingIcons(world);
        std::erase_if(icons, [type](const ResourceObject* icon) { return icon->Type() != type; });
        return icons;
    }
    // Free-wheel icons that showed within `seconds`, each counted once.
    int FlyingWheels(float seconds) {
        int seen = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            for (ResourceObject* icon : Quillamor::Effects::Testing::NewlyFlying(world))
                seen += icon->Type() == GameResourceType::FreeWheel ? 1 : 0;
        }
        return seen;
    }
    std::vector<std::string> AmountTexts() const { return Quillamor::Effects::Testing::AmountTexts(world); }
};

// Only wheels gained fly, each gained wheel one icon, and none while the player is still signing
// in or loading.
TEST_F(BarFlightsTest, GainedFreeWheelsFlyToTheWheelButtonPastTheLoading) {
    struct Case {
        int wheels;
        Stage stage;
        int flying;
    };
    const Case cases[] = {{2, Stage::Lobby, 2}, {5, Stage::Lobby, 3}, {3, Stage::Lobby, 0},
                          {6, Stage::Login, 0}, {8, Stage::Loading, 0}, {9, Stage::InGame, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("to " + std::to_string(c.wheels) + " in stage " + std::to_string(static_cast<int>(c.stage)));
        Quillamor::Mgrs::GameMgr::instance()->currentStge(c.stage);
        ChangePlayer({.freeWheels = c.wheels});
        Refresh<Quillamor::Task::TaskUC_APIGetPlayerInbox>();
        EXPECT_EQ(FlyingWheels(2.5f), c.flying);
        EXPECT_EQ(BottomBar().currentWheelAmount, c.wheels);
    }
}

// A claim that raises the balance: the coins fly from the middle of the lobby to the top bar's coin
// box, which is lifted over the screens while they fly, and the gain rises under it.
TEST_F(BarFlightsTest, CoinsRaisedInTheLobbyFlyToTheTopBarsCoinBox) {
    quill::engine::GameObject* coins = Part("TopBar/Strip/Coins");
    quill::engine::GameObject* strip = coins->parent();
    server.SetPlayerChips(PlayerId(), "987654321");
    Refresh<Quillamor::Task::TaskUC_APIGetPlayerInfo>();
    for (int frame = 0; frame < 600 && AmountTexts().empty(); ++frame) Step();
    StepSeconds(0.2f);
    ASSERT_EQ(AmountTexts().size(), 1u) << log.Text();
    EXPECT_EQ(AmountTexts().front().substr(0, 1), "+");
    ASSERT_FALSE(Flying(GameResourceType::Coin).empty()) << "the later waves still fly";
    EXPECT_NE(coins->parent(), strip) << "lifted over the screens";
    for (auto* icon : Flying(GameResourceType::Coin)) EXPECT_EQ(icon->collector.Get(), coins->GetComponent<ResourceCollector>());
    std::cout << world.Dump(world.FindObjectOfType<ResourceCollectManager>()->gameObject()->parent());
    quill::render::FontLibrary fonts;
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), "lobby_coin_flight");

    StepSeconds(4);
    EXPECT_TRUE(Flying(GameResourceType::Coin).empty());
    EXPECT_EQ(coins->parent(), strip) << "back in the top bar";
}

}  // namespace
}  // namespace Quillamor::Testing
