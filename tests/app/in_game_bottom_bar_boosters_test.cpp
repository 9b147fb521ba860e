#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "lobby/overlay_bar/ui_overlay_bar_in_game_bottom_bar_prop_count_down.h"
#include "platform/data/date_time.h"
#include "platform/render/ui_renderer.h"
#include "server/api/api_mgr.h"
#include "server/api/data_api_request.h"
#include "server/requests/player/api_get_player_used_asset.h"
#include "server/requests/player/api_post_create_player_used_asset.h"
#include "server/state/countdown_clocks.h"
#include "tests/app/in_game_bottom_bar_fixture.h"
#include "tests/support/screenshot.h"

namespace Quillamor::App::Testing {
namespace {

using Quillamor::API::APIGetPlayerUsedAsset;
using Quillamor::API::APIPostCreatePlayerUsedAsset;

constexpr const char* kExpBooster = "EXPITEM01";
constexpr const char* kRewardBooster = "REWARDITEM01";
constexpr const char* kUsedAssetPath = "/tomcat/slot/api/player/usedasset/";

// The booster countdown on the bar in a room, its boosters started at the stand-in server and
// read by the used-booster request, on a local clock the test moves.
class BoosterCountDownTest : public InGameBottomBarTest {
protected:
    int64_t localNow = quill::data::CurrentLocalDate();

    void SetUp() override {
        InGameBottomBarTest::SetUp();
        Quillamor::Mgrs::CountdownClocks::Of(world).Use({}, [this] { return localNow; });
        server.ClearBoosters(PlayerId());
        server.SetBoosterLength(kExpBooster, 3725);
        server.SetBoosterLength(kRewardBooster, 900);
        AddStartTemplate();
        ASSERT_TRUE(EnterRoom(0)) << log.Text();
    }

    void TearDown() override {
        server.SetBoosterLength(kExpBooster, 1800);
        server.ClearBoosters(PlayerId());
        InGameBottomBarTest::TearDown();
    }

    UIOverlayBar_InGameBottomBar_PropCountDown& CountDown() {
        return *Bar().gameObject()->Find("PropCountDown")->GetComponent<UIOverlayBar_InGameBottomBar_PropCountDown>();
    }
    std::string Text() { return CountDown()._countDownTxt->text; }
    bool Background() { return Shown(CountDown()._countDownBg.Get()); }

    // Sends the request the template makes and waits for its answer; whether it succeeded.
    template <class Api>
    bool Call(const std::function<void(Api&)>& fill) {
        auto* apis = Quillamor::Mgrs::APIMgr::instance();
        Api* api = apis != nullptr ? Api::Template(Slot<Api>(*apis)) : nullptr;
        if (api == nullptr) return false;
        fill(*api);
        int success = 0, fail = 0;
        auto request = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
        request->_successCB = [&success] { ++success; };
        request->_failCB = [&fail] { ++fail; };
        Api::PrepareAPI(api, request);
        return StepUntil([&] { return success + fail > 0; }, 600) && success == 1;
    }
    template <class Api>
    static const Quillamor::Mgrs::APIMgr::APIMethod::Slot& Slot(const Quillamor::Mgrs::APIMgr& apis) {
        if constexpr (std::is_same_v<Api, APIGetPlayerUsedAsset>) {
            return apis._apiMethods._apiGetPlayerUsedAsset;
        } else {
            return apis._apiMethods._apiPostCreatePlayerUsedAsset;
        }
    }

    // The main scene builds no template for starting a booster; the test adds one to start
    // boosters at the server.
    static void AddStartTemplate() {
        auto* apis = Quillamor::Mgrs::APIMgr::instance();
        quill::engine::GameObject* object = apis->world().CreateObject("APIPostCreatePlayerUsedAsset", apis->gameObject());
        object->SetActive(false);
        apis->_apiMethods._apiPostCreatePlayerUsedAsset = object->AddComponent<APIPostCreatePlayerUsedAsset>();
    }

    bool Start(const std::string& code) {
        server.SetHolding(PlayerId(), code, 1);
        return Call<APIPostCreatePlayerUsedAsset>([&](auto& api) { api._usedAssetTypeCode = code; });
    }
    bool Refresh() {
        const bool read = Call<APIGetPlayerUsedAsset>([](auto&) {});
        Step();
        return read;
    }
};

// The booster count of the stored reply decides what the countdown shows when it is set up;
// one already over and one whose server time does not parse show nothing, background included.
// The server's clock may tick between starting a booster and reading it back: 3,725 s or 3,724 s.
bool JustStarted(int secondsLeft) { return secondsLeft == 3725 || secondsLeft == 3724; }
int SecondsOf(const std::string& hms) {
    int h = -1, m = -1, sec = -1;
    return std::sscanf(hms.c_str(), "%d : %d : %d", &h, &m, &sec) == 3 ? h * 3600 + m * 60 + sec : -1;
}
std::string Hms(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d : %02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

struct InitCase {
    const char* name;
    int started;          // boosters started at the server (0 to 2)
    const char* reply;    // instead, a whole reply of the used-booster request
    const char* text;
    bool background;
    bool ended;
    const char* logged = nullptr;  // a log line's part
};

std::ostream& operator<<(std::ostream& out, const InitCase& c) { return out << c.name; }

class BoosterInit : public BoosterCountDownTest, public ::testing::WithParamInterface<InitCase> {};

INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterInit,
    ::testing::Values(
        InitCase{"None", 0, nullptr, "", false, false},
        InitCase{"Two", 2, nullptr, UIOverlayBar_InGameBottomBar_PropCountDown::kManyBoosters, true, false},
        InitCase{"OneAlreadyOver", 0,
                 R"({"sysdate":"2027-01-03 10:00:00","usedAsset":[{"usedAssetId":"7","endDate":"2027-01-03 09:59:59","assetTypeCode":"EXPITEM01"}],"success":"true"})",
                 "", false, true},
        InitCase{"AServerTimeThatIsNoDate", 0,
                 R"({"sysdate":"not a date","usedAsset":[{"usedAssetId":"7","endDate":"2027-01-03 09:59:59","assetTypeCode":"EXPITEM01"}],"success":"true"})",
                 "", false, true, "\"not a date\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(BoosterInit, ShowsWhatTheBoostersCallFor) {
    const InitCase& c = GetParam();
    ASSERT_TRUE(Start(kExpBooster)) << log.Text();  // something to replace, so that each case is seen to set it up
    ASSERT_TRUE(Refresh()) << log.Text();
    ASSERT_TRUE(JustStarted(SecondsOf(Text()))) << Text();
    if (c.started == 0) server.ClearBoosters(PlayerId());
    if (c.started == 2) {
        ASSERT_TRUE(Start(kRewardBooster));
    }
    if (c.reply != nullptr) server.InjectFault({.kind = quill::test::FaultKind::Body, .path = kUsedAssetPath, .body = c.reply});
    ASSERT_TRUE(Refresh()) << log.Text();
    for (int frame = 0; frame < 3; ++frame) Step();
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(Background(), c.background);
    EXPECT_EQ(CountDown()._isEnd, c.ended);
    if (c.logged != nullptr) {
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << "the unreadable time is logged";
    }
}

// A booster of 3,725 s counts down on the local clock from its reply, whatever the frames, and at
// zero the text empties and the background hides; it stays ended.
TEST_F(BoosterCountDownTest, OneBoosterCountsDownToEmpty) {
    ASSERT_TRUE(Start(kExpBooster)) << log.Text();
    ASSERT_TRUE(Refresh()) << log.Text();
    const int left = SecondsOf(Text());
    ASSERT_TRUE(JustStarted(left)) << Text();
    EXPECT_EQ(Text(), Hms(left));
    EXPECT_TRUE(Background());
    quill::render::FontLibrary fonts;
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), "room_bottom_bar_booster");
    localNow += 5'000;
    Step();
    EXPECT_EQ(Text(), Hms(left - 5));
    localNow += (left - 6) * 1'000;
    Step();
    EXPECT_EQ(Text(), "00 : 00 : 01");
    EXPECT_TRUE(Background());
    localNow += 1'000;
    Step();
    EXPECT_EQ(Text(), "");
    EXPECT_FALSE(Background());
    EXPECT_TRUE(CountDown()._isEnd);
}

}  // namespace
}  // namespace Quillamor::App::Testing
