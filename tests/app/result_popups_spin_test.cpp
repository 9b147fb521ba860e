#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "platform/ui/text.h"
#include "server/state/stores.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "slot_room/popups/ui_popup_free_spin.h"
#include "slot_room/popups/ui_popup_free_spin_result.h"
#include "slot_room/popups/ui_popup_theme_jackpot.h"
#include "slot_room/popups/ui_popup_weekly_jackpot.h"
#include "tests/app/in_game_bottom_bar_fixture.h"
#include "tests/support/stand_in_realtime.h"

namespace Quillamor::App::Testing {
namespace {

using Reels = std::vector<std::vector<std::string>>;
using Strings = std::vector<std::string>;

// Five of a jackpot symbol on the middle line: "7" the theme's first jackpot, "8" the second,
// "9" the third.
Reels FiveOnTheMiddleLine(const std::string& symbol) {
    return {{"1", symbol, "2"}, {"3", symbol, "4"}, {"5", symbol, "6"}, {"1", symbol, "2"}, {"3", symbol, "4"}};
}
const Reels kThreeScatters = {{"s1", "1", "2"}, {"3", "s1", "4"}, {"5", "6", "s1"}, {"2", "3", "4"}, {"6", "1", "2"}};
const Reels kPlainWin = {{"5", "1", "2"}, {"5", "3", "4"}, {"5", "6", "1"}, {"2", "3", "4"}, {"6", "1", "2"}};

// Real spins in a room of the first casino on reels the stand-in server is ordered to deal; the
// result popups are the game's own, opened by the spin's sequence through the popup factory.
class ResultPopupsInTheRoom : public RoomEntryTest {
protected:
    void SetUp() override {
        RoomEntryTest::SetUp();
        server.SetPlayerChips(Quillamor::API::Stores::PlayerInfo()->_playerInfo->playerId, "100000000");
        ASSERT_TRUE(EnterRoom(0)) << log.Text();
    }

    static Quillamor::Mgrs::UIMgr_UIPopupHandler& Popups() { return *Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get(); }
    template <class TPopup>
    static TPopup* ShownAs() {
        return dynamic_cast<TPopup*>(Popups().CurrentPopup());
    }
    static bool Idle() { return !SlotMachineMgr::IsMachineBusy() && Popups().GetCurPopupCount() == 0; }
    static std::string TextAt(const quill::engine::Component& popup, const std::string& path) {
        auto* found = popup.gameObject()->Find(path);
        auto* text = found != nullptr ? found->GetComponent<quill::ui::Text>() : nullptr;
        return text != nullptr ? text->text : "";
    }
};

// Each jackpot tier a spin wins opens the theme jackpot with that tier's layer, counting to the
// amount the server paid, and the spin ends once it has closed itself.
TEST_F(ResultPopupsInTheRoom, EachJackpotTierShowsItsLayer) {
    for (const auto& [symbol, tier] : {std::pair{"7", "1"}, std::pair{"8", "2"}, std::pair{"9", "3"}}) {
        SCOPED_TRACE(symbol);
        server.OrderSpinReels(FiveOnTheMiddleLine(symbol));
        ASSERT_TRUE(TapSpinButton()) << log.Text();
        ASSERT_TRUE(StepUntil([] { return ShownAs<Quillamor::UIs::UIPopupThemeJackpot>() != nullptr; }, 60 * 20)) << log.Text();
        auto* jackpot = ShownAs<Quillamor::UIs::UIPopupThemeJackpot>();
        const auto won = jackpot->Data()->_themeJackpot;
        ASSERT_NE(won, nullptr);
        EXPECT_EQ(won->number, tier);
        Strings layers;
        for (const char* layer : {"Layer0", "Layer1", "Layer2", "Layer3"})
            if (jackpot->gameObject()->Find(std::string("Window/") + layer)->activeSelf()) layers.push_back(layer);
        EXPECT_EQ(layers, Strings{std::string("Layer") + tier});
        const std::string amount = quill::data::Decimal::Parse(won->amount).value_or(quill::data::Decimal{}).ToStringN(0);
        ASSERT_TRUE(StepUntil([&] { return TextAt(*jackpot, "Window/Amount") == amount; }, 60 * 3)) << TextAt(*jackpot, "Window/Amount");
        ASSERT_TRUE(StepUntil(Idle, 60 * 30)) << log.Text();
    }
}

// Three scatters: the free-spin banner announces the series and closes itself, the free spins
// play, and the total opens with what they won, counted up, closing itself.
TEST_F(ResultPopupsInTheRoom, AFreeSpinSeriesEndsInItsTotal) {
    for (const Reels* spin : {&kThreeScatters, &kPlainWin, &kPlainWin, &kPlainWin}) server.OrderSpinReels(*spin);
    ASSERT_TRUE(TapSpinButton()) << log.Text();
    int bannersSeen = 0;
    quill::engine::Ref<Quillamor::UIs::UIPopupFreeSpinResult> total;  // null again once it has closed
    bool totalSeen = false;
    quill::data::Decimal accumulated;
    std::string counted;
    const quill::engine::Component* lastBanner = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (auto* banner = ShownAs<Quillamor::UIs::UIPopupFreeSpin>(); banner != nullptr && banner != lastBanner) {
                lastBanner = banner;
                ++bannersSeen;
            }
            if (auto* shown = ShownAs<Quillamor::UIs::UIPopupFreeSpinResult>(); shown != nullptr && !totalSeen) {
                total = shown;
                totalSeen = true;
                accumulated = SlotMachineMgr::instance()->_accumulatedScatterAmt;
            }
            if (total) counted = TextAt(*total.Get(), "Window/Amount");
            return totalSeen && Idle();
        },
        60 * 120))
        << log.Text();
    EXPECT_EQ(bannersSeen, 1);
    EXPECT_GT(accumulated, quill::data::Decimal{});
    EXPECT_EQ(counted, accumulated.ToStringN(0)) << "the last count before it closed";
}

// The lobby with its realtime channel joined at the stand-in server.
class WeeklyJackpotInTheLobby : public RoomEntryTest {
protected:
    void SetUp() override {
        realtimeJoins = true;
        RoomEntryTest::SetUp();
    }
};

// The weekly-jackpot prize the server pushes over the lobby's channel opens its popup; its close
// redeems the prize, and the refreshed player record holds it.
TEST_F(WeeklyJackpotInTheLobby, APushedPrizeOpensItsPopupAndItsClosePaysIt) {
    auto* player = Quillamor::API::Stores::PlayerInfo();
    const quill::data::Decimal before = player->GetCoin();
    quill::test::StandInRealtime realtime(server);
    const auto joined = [&realtime] {
        for (const auto& emit : realtime.Emits())
            if (emit.value("event", std::string()) == "GetLobbyData") return true;
        return false;
    };
    ASSERT_TRUE(StepUntil(joined, 60 * 10)) << log.Text();
    const std::string giftId = server.AwardWeeklyJackpot(player->_playerInfo->playerId, "2", "3000000");
    auto& popups = *Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get();
    const auto shown = [&popups] { return dynamic_cast<Quillamor::UIs::UIPopupWeeklyJackpot*>(popups.CurrentPopup()); };
    ASSERT_TRUE(StepUntil([&] { return shown() != nullptr; }, 60 * 10)) << log.Text();
    EXPECT_EQ(shown()->Data()->playerGiftId, giftId);
    EXPECT_EQ(shown()->gameObject()->Find("Window/Coins")->GetComponent<quill::ui::Text>()->text, "3,000,000");
    ASSERT_TRUE(quill::ui::Tap(*shown()->gameObject()->Find("Window/Collect")->GetComponent<quill::ui::Button>()));
    ASSERT_TRUE(StepUntil([&] { return player->GetCoin() != before; }, 60 * 10)) << log.Text();
    EXPECT_EQ(player->GetCoin(), quill::data::Decimal::Add(before, 3000000).value());
    EXPECT_EQ(shown(), nullptr);
}

}  // namespace
}  // namespace Quillamor::App::Testing
