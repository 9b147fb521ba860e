#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/provided.h"
#include "core/ties/selected_room_source.h"
#include "core/ui/view_handler.h"
#include "server/requests/spin/api_get_room_theme_jackpot.h"
#include "server/requests/spin/api_post_player_enter_room.h"
#include "server/requests/spin/api_post_player_leave_room.h"
#include "tests/server/requests/requests_fixture.h"

namespace Quillamor::API::Testing {
namespace {

const char* const kJackpotPath = "slot/api/rooms/101/themejackpot/";

// The chosen room as the view handler asks for it: a tournament room.
class TournamentRoomDouble final : public quill::engine::Component, public Quillamor::UIs::ISelectedRoomSource {
    QUILL_COMPONENT(TournamentRoomDouble)
public:
    void Awake() override { Quillamor::Frameworks::Provide<Quillamor::UIs::ISelectedRoomSource>(this); }
    std::optional<Quillamor::UIs::SelectedRoom> FindSelectedRoom() const override {
        return Quillamor::UIs::SelectedRoom{.casinoId = 1, .roomIndex = 0, .tournament = "true", .jackpot = "true"};
    }
    bool HasThemeJackpot(const std::string&) override { return true; }
};

// The player in room 101 of the stand-in server, with the room's jackpots stored once; the view
// handler is there for the in-room panel a successful poll switches on again.
class RoomThemeJackpotPollTest : public RequestsTest {
protected:
    Quillamor::Mgrs::PlayerMgr_PlayerRoomThemeJackpotHandler* jackpots = nullptr;
    std::vector<std::vector<uint64_t>> heard;

    void SetUp() override {
        RequestsTest::SetUp();
        uiMgr->_uiViewHandler = uiMgr->gameObject()->AddComponent<Quillamor::Mgrs::UIMgr_UIViewHandler>();
        world.CreateObject("Rooms")->AddComponent<TournamentRoomDouble>();
        LogIn();
        SelectRoom(0);
        jackpots = playerMgr->_playerRoomThemeJackpotHandler.Get();
        jackpots->AddUpdateProgresCB([this](std::vector<uint64_t> amounts) { heard.push_back(std::move(amounts)); });
        ASSERT_EQ(Call<APIPostPlayerEnterRoom>(apiMgr->_apiMethods._apiPostPlayerEnterRoom).success, 1) << log.Text();
        ASSERT_EQ(Call<APIGetRoomThemeJackpot>(apiMgr->_apiMethods._apiGetRoomThemeJackpot).success, 1) << log.Text();
        server.ClearRequests();
        log.Clear();
        heard.clear();
    }

    // Frames of game time, letting every poll's reply arrive.
    void PlayFor(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
        StepUntil([&] { return AllAnswered(); }, 300);
    }
    bool AllAnswered() {
        for (const auto& request : server.Requests())
            if (request.replyStatus == 0) return false;
        return true;
    }
    size_t Polls() {
        size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == Path(kJackpotPath) ? 1 : 0;
        return count;
    }
};

// Once the room's realtime data has made the store ready, the panel hears the three jackpots
// every frame and the room's jackpots are asked for every 5 seconds; each answer switches the
// panel on again.
TEST_F(RoomThemeJackpotPollTest, PollsEveryFiveSecondsWhileReadyInTheRoom) {
    PlayFor(6);
    EXPECT_EQ(Polls(), 0u) << "not before the room's realtime data";
    EXPECT_TRUE(heard.empty());

    jackpots->ToggleOperation(true);
    PlayFor(11);
    EXPECT_EQ(Polls(), 2u);
    EXPECT_EQ(log.Count("After Update isTournament : true"), 2u) << log.Text();
    ASSERT_GE(heard.size(), 600u);
    for (const auto& amounts : heard) {
        ASSERT_EQ(amounts.size(), 3u);
        EXPECT_GT(amounts[0], 0u);
    }
    const auto& stored = *jackpots->_playerRoomThemeJackpotInfo;
    EXPECT_EQ(heard.back()[2], std::stoull(stored.themeJackpot3));
}

// A failed poll is dropped without a retry or an alert; the next comes 5 seconds later and its
// success switches the panel on.
TEST_F(RoomThemeJackpotPollTest, AFailedPollWaitsForTheNext) {
    server.InjectFault(quill::test::Fault{.kind = quill::test::FaultKind::Fail, .path = Path(kJackpotPath), .code = "9999", .message = "busy"});
    jackpots->ToggleOperation(true);
    PlayFor(6);
    EXPECT_EQ(Polls(), 1u);
    EXPECT_EQ(log.Count("After Update isTournament"), 0u);
    EXPECT_EQ(popups->CurrentPopup(), nullptr) << "no alert";
    PlayFor(5);
    EXPECT_EQ(Polls(), 2u);
    EXPECT_EQ(log.Count("After Update isTournament : true"), 1u) << log.Text();
}

// A scene load switches the store off; leaving the room stops it too, and so does a room left
// while it is on.
TEST_F(RoomThemeJackpotPollTest, NoPollOutsideAJackpotRoom) {
    jackpots->ToggleOperation(false);
    PlayFor(6);
    EXPECT_EQ(Polls(), 0u) << "switched off for a scene load";

    jackpots->ToggleOperation(true);
    ASSERT_EQ(Call<APIPostPlayerLeaveRoom>(apiMgr->_apiMethods._apiPostPlayerLeaveRoom).success, 1) << log.Text();
    server.ClearRequests();
    heard.clear();
    PlayFor(11);
    EXPECT_EQ(Polls(), 0u) << "left the room";
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace Quillamor::API::Testing
