#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/net/game_http.h"
#include "server/api/api_mgr.h"
#include "server/requests/catalogue/api_get_all_casino_n_room.h"
#include "server/requests/session/api_post_login.h"
#include "server/requests/spin/api_post_create_slot_bet.h"
#include "slot_room/popups/ui_popup_bonus_result.h"
#include "slot_room/popups/ui_popup_win_effect.h"
#include "tests/app/popups/popup_factory_fixture.h"
#include "tests/server/api/api_fixture.h"
#include "tests/server/requests/requests_fixture.h"
#include "tests/support/stand_in_server.h"

namespace Quillamor::App::Testing {
namespace {

using quill::data::Decimal;
using Reels = std::vector<std::vector<std::string>>;
using Strings = std::vector<std::string>;

// The main scene against the stand-in server over HTTPS, signed in with the device identity of
// the request doubles, casino 1's first room chosen from the served catalogue.
class SpinReplyRows : public PopupFactoryTest {
protected:
    quill::test::StandInServer& server = quill::test::SharedStandInServer();
    Quillamor::API::Testing::SceneDoubles* doubles = nullptr;
    // Every call's outcome lives as long as the scene, so no late callback finds it gone.
    std::vector<std::shared_ptr<Quillamor::API::Testing::Outcome>> outcomes;

    void SetUp() override {
        server.ClearFaults();
        sceneOptions.serverUrl = server.BaseUrl();
        PopupFactoryTest::SetUp();
        GameHttp::Of(*world).Use({.caFile = quill::test::StandInServer::CaFile()});
        doubles = world->CreateObject("Doubles")->AddComponent<Quillamor::API::Testing::SceneDoubles>();
        auto& m = Quillamor::Mgrs::APIMgr::instance()->_apiMethods;
        m._apiPostLogin = AddTemplate<Quillamor::API::APIPostLogin>();
        m._apiGetAllCasinoNRoom = AddTemplate<Quillamor::API::APIGetAllCasinoNRoom>();
        m._apiPostCreateSlotBetGame = AddTemplate<Quillamor::API::APIPostCreateSlotBet>();
        ASSERT_TRUE(Send<Quillamor::API::APIPostLogin>(m._apiPostLogin)) << log.Text();
        ASSERT_TRUE(Send<Quillamor::API::APIGetAllCasinoNRoom>(m._apiGetAllCasinoNRoom)) << log.Text();
        gameMgr->_allCasinoNRoomHandler->_selectedCasinoId = 1;
        gameMgr->_allCasinoNRoomHandler->_selectedRoomIndex = 0;
        log.Clear();
    }

    template <class T>
    T* AddTemplate() {
        auto* object = world->CreateObject(std::string(T::kTypeName), Quillamor::Mgrs::APIMgr::instance()->gameObject());
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    // Sends the request of the template (no retry), stepping until it has reported; whether it
    // succeeded.
    template <class T>
    bool Send(const Quillamor::Mgrs::APIMgr::APIMethod::Slot& field) {
        auto outcome = outcomes.emplace_back(Quillamor::API::Testing::Record(false));
        T::PrepareAPI(T::Template(field), outcome->request);
        for (int i = 0; i < 1200 && outcome->success + outcome->fail == 0; ++i) {
            GameHttp::Of(*world).client().WaitForActivity(std::chrono::milliseconds(5));
            Step();
        }
        return outcome->success == 1;
    }

    // The figures of the last spin reply the server served, read from its text: the amounts it
    // paid, the bonus game's total and the win-effect level.
    struct ServedSpin {
        std::optional<Decimal> pay, extraPay, bonusTotal;
        bool bonusGame = false;
        int32_t winEffect = -1;
    };
    ServedSpin LastServedSpin() {
        const auto path = "/tomcat/slot/api/" + gameMgr->_allCasinoNRoomHandler->GetCurrentRoomID() + "/game/bet/";
        const auto records = server.Requests(path);
        const auto body = nlohmann::json::parse(records.empty() ? "" : records.back().replyBody, nullptr, false);
        if (!body.is_object()) return {};
        const auto amount = [](const nlohmann::json& object, const char* name) {
            return Decimal::Parse(object.value(name, std::string()));
        };
        const bool bonusGame = body.contains("bonus");
        ServedSpin served{amount(body, "payAmount"), amount(body, "extraPayAmount"),
                          bonusGame ? amount(body.at("bonus"), "totalReward") : Decimal{}, bonusGame};
        const auto level = body.value("winEffect", std::string());
        std::from_chars(level.data(), level.data() + level.size(), served.winEffect);
        return served;
    }

    // The spin the server decides on `reels`, as the reels were handed it.
    std::shared_ptr<Quillamor::API::CreateSlotBetReply::ResponseData> Spin(const Reels& reels) {
        server.OrderSpinReels(reels);
        const size_t stopped = doubles->stopped.size();
        EXPECT_TRUE(Send<Quillamor::API::APIPostCreateSlotBet>(Quillamor::Mgrs::APIMgr::instance()->_apiMethods._apiPostCreateSlotBetGame))
            << log.Text();
        return doubles->stopped.size() == stopped + 1 ? doubles->stopped.back() : nullptr;
    }
};

struct SpinCase {
    const char* what;
    Reels reels;
    bool pays;       // a line wins
    bool extraPays;  // scatters win
    bool bonusGame;
    Strings bonusSounds;
};

// Both popups show the figures of the reply the server served: the win effect its whole win
// (lines, scatters and bonus game) and its level, the bonus result the bonus game's total, with
// the win sound only when that total is above 0 (a win of scatters alone stays silent there).
TEST_F(SpinReplyRows, WinEffectAndBonusRewardShowTheServedSpinsTotals) {
    const SpinCase cases[] = {
        {"nothing won", {{"1", "1", "1"}, {"2", "2", "2"}, {"3", "4", "5"}, {"6", "7", "8"}, {"1", "2", "3"}}, false, false,
         false, {}},
        {"scatters only", {{"s1", "1", "1"}, {"s1", "2", "2"}, {"s1", "3", "4"}, {"5", "6", "7"}, {"8", "1", "2"}}, false,
         true, false, {}},
        {"five nines and a bonus game",
         {{"9", "b1", "1"}, {"9", "b1", "2"}, {"9", "b1", "3"}, {"9", "4", "5"}, {"9", "6", "7"}},
         true,
         false,
         true,
         {"normal_slot_win"}},
        {"five nines, scatters and a bonus game",
         {{"9", "b1", "s1"}, {"9", "b1", "s1"}, {"9", "b1", "s1"}, {"9", "4", "5"}, {"9", "6", "7"}},
         true,
         true,
         true,
         {"normal_slot_win"}},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = Spin(c.reels);
        ASSERT_NE(reply, nullptr);
        ASSERT_EQ(gameMgr->_casinoRoomSlotBetHandler->_curSlotGameInfo, reply);
        const ServedSpin served = LastServedSpin();
        ASSERT_TRUE(served.pay && served.extraPay && served.bonusTotal) << "the server's record of the spin reply";
        ASSERT_EQ(*served.pay > Decimal{}, c.pays);
        ASSERT_EQ(*served.extraPay > Decimal{}, c.extraPays);
        ASSERT_EQ(served.bonusGame, c.bonusGame);
        ASSERT_EQ(*served.bonusTotal > Decimal{}, c.bonusGame);
        const auto baseWin = Decimal::Add(*served.pay, *served.extraPay);
        const auto totalWin = baseWin ? Decimal::Add(*baseWin, *served.bonusTotal) : std::nullopt;
        ASSERT_TRUE(totalWin.has_value());
        ASSERT_GE(served.winEffect, 0);

        Open(Quillamor::Mgrs::PopUpUIType::WinEffect, Closing("win effect"));
        auto* effect = ShownAs<Quillamor::UIs::UIPopupWinEffect>();
        ASSERT_NE(effect, nullptr) << log.Text();
        EXPECT_EQ(effect->Data()->_payAmount, *totalWin);
        EXPECT_EQ(effect->Data()->_winEffectIndex, served.winEffect);
        EXPECT_TRUE(TapClose());
        Step(7 * 60 + 10);  // the button's press sound and the big-win sound end

        Open(Quillamor::Mgrs::PopUpUIType::BonusReward, Closing("bonus reward"));
        auto* bonus = ShownAs<Quillamor::UIs::UIPopupBonusResult>();
        ASSERT_NE(bonus, nullptr) << log.Text();
        EXPECT_EQ(bonus->Data()->_curTotalBonusReward, *served.bonusTotal);
        EXPECT_EQ(EffectsPlaying(), c.bonusSounds);
        EXPECT_TRUE(TapClose());
        EXPECT_EQ(closed, (Strings{"win effect", "bonus reward"}));
        closed.clear();
        Step(120);
    }
}

}  // namespace
}  // namespace Quillamor::App::Testing
