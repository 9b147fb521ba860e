#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/audio_mgr.h"
#include "core/audio/audio_mgr_sfx_handler.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "server/state/player_mgr_player_info_handler.h"
#include "platform/data/date_time.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "server/state/player_mgr_player_room_tournament_handler.h"
#include "server/state/stores.h"
#include "slot_room/panels/tournament_timer.h"
#include "slot_room/theme/room_theme_source.h"
#include "slot_room/theme/scene_slot_config.h"
#include "slot_room/panels/ui_in_game_jackpot_n_ranking.h"
#include "slot_room/panels/ui_in_game_room_theme_jackpot.h"
#include "slot_room/panels/ui_in_game_room_theme_jackpot_info.h"
#include "tests/app/room_entry_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/stand_in_realtime.h"

namespace Quillamor::App::Testing {
namespace {

using Quillamor::Mgrs::SFXClipType;
using Quillamor::UIs::InGamePanelState;
using Quillamor::UIs::UIInGameJackpotNRanking;
using Quillamor::UIs::UIInGameRoomThemeJackpot;
using Reply = Quillamor::API::RoomTournamentReply::ResponseData;
using Stage = UIInGameJackpotNRanking::RankingSystemStage;

constexpr int64_t kMinute = 60 * 1000;
// One tournament: it starts at kStart, ends two hours later, and pays out for an hour after that.
constexpr int64_t kStart = 1798761600000;  // 2027-01-01 00:00:00 UTC
constexpr int64_t kEnd = kStart + 120 * kMinute;
constexpr int64_t kRewardEnd = kEnd + 60 * kMinute;

std::string DateText(int64_t date) { return quill::data::FormatDate(date, "yyyy-MM-dd HH:mm:ss.fff", quill::data::DateZone::Utc); }

struct Row {
    std::string playerId;
    std::string rank;
    bool self = false;
};

std::shared_ptr<Reply> TournamentReply(int64_t sys, const std::vector<Row>& rows = {}, const std::string& totalPlayer = "",
                                       const std::string& pot = "1000") {
    auto reply = std::make_shared<Reply>();
    reply->sysdate = DateText(sys);
    reply->startDate = DateText(kStart);
    reply->endDate = DateText(kEnd);
    reply->rewardEndDateTour = DateText(kRewardEnd);
    reply->totalJackpot = pot;
    reply->totalPlayer = totalPlayer.empty() ? std::to_string(rows.size()) : totalPlayer;
    for (const Row& row : rows)
        reply->rankList.push_back({"", row.rank, "", row.self ? "True" : "false", row.playerId, "100", "<b>" + row.playerId + "</b>"});
    return reply;
}

std::vector<Row> Ranked(const std::vector<std::string>& ids, const std::string& self = "") {
    std::vector<Row> rows;
    for (size_t i = 0; i < ids.size(); ++i) rows.push_back({ids[i], std::to_string(i + 1), ids[i] == self});
    return rows;
}

bool Active(const quill::engine::ObjectRef& object) { return object && object->activeSelf(); }

class InGamePanelsTest : public RoomEntryTest {
protected:
    UIInGameJackpotNRanking* ranking = nullptr;
    UIInGameRoomThemeJackpot* theme = nullptr;

    void SetUp() override {
        RoomEntryTest::SetUp();
        if (HasFatalFailure()) return;
        // The room entry's doubles give way to the panels the main scene built.
        auto* ui = Quillamor::Mgrs::UIMgr::instance();
        ranking = ui->_uiLayer1->Find("UIInGameJackpotNRanking")->GetComponent<UIInGameJackpotNRanking>();
        theme = ui->_uiLayer1->Find("UIInGameRoomThemeJackpot")->GetComponent<UIInGameRoomThemeJackpot>();
        ASSERT_NE(ranking, nullptr);
        ASSERT_NE(theme, nullptr);
        ui->_uiViewHandler->_uiContainer._inGameJackpotNRankingUI = ranking;
        ui->_uiViewHandler->_uiContainer._inGameRoomThemeJackpotUI = theme;
    }

    // Room 102 holds the stand-in's tournament; its panel shows once the room is in.
    void EnterTournamentRoom() {
        ASSERT_TRUE(EnterRoom(1)) << log.Text();
        ASSERT_TRUE(ranking->gameObject()->activeInHierarchy());
        Settle();
    }

    void Settle() { RunFor(0.1f); }
    void RunFor(float seconds) { StepFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    void StepFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) Step();
    }

    static void Feed(std::shared_ptr<Reply> reply) { Quillamor::API::Stores::RoomTournament()->InitRoomTournamentInfo(std::move(reply)); }

    std::string Text(const quill::engine::Ref<quill::ui::Text>& text) const { return text ? text->text : "<none>"; }

    int Playing(SFXClipType type) const {
        auto* sfx = Quillamor::Mgrs::AudioMgr::instance()->_sfxHandler.Get();
        auto clip = sfx->PickSFXClip(type);
        int count = 0;
        for (const quill::audio::Voice& voice : sfx->_audioSource->oneShots()) count += clip && voice.clip == clip ? 1 : 0;
        return count;
    }

    UIInGameJackpotNRanking::Slot* RowOf(const std::string& playerId) const {
        auto found = ranking->_rankingDict.find(playerId);
        return found != ranking->_rankingDict.end() ? found->second.Get() : nullptr;
    }

    float MarkY() const { return ranking->_floatingRankingMarkTran->transform().localPosition.y; }

    bool Tap(const char* path, quill::engine::Component* panel) {
        auto* object = panel->gameObject()->Find(path);
        auto* button = object != nullptr ? object->GetComponent<quill::ui::Button>() : nullptr;
        return button != nullptr && quill::ui::Tap(*button);
    }
};

// ---------------------------------------------------------------- stages

struct StageCase {
    const char* name;
    int64_t before;  // the reply that sets the stage it starts from; 0: none after the room's own
    int64_t sys;
    Stage stage;
    const char* remaining;  // right after the reply; null: as before it
    const char* players;
    bool inGame, haveReward, goodLuck, waiting;
    int startSounds;
};

constexpr int64_t kBefore = kStart - 10 * kMinute;
constexpr int64_t kInside = kEnd - 65 * kMinute;
constexpr int64_t kReward = kEnd + 10 * kMinute;
constexpr int64_t kAfter = kRewardEnd + kMinute;

const StageCase kStageCases[] = {
    {"before, from waiting", kBefore, kBefore, Stage::WaitingStart, "10:00", "--", true, false, false, true, 0},
    {"inside, from waiting", kBefore, kInside, Stage::Started, "05:00", "1", true, false, false, false, 1},
    {"inside, from running", kInside, kInside + kMinute, Stage::Started, "04:00", "1", true, false, false, false, 0},
    {"inside, from the reward period", kReward, kInside, Stage::Started, "05:00", "1", true, false, false, false, 0},
    {"reward period, from running", kInside, kReward, Stage::JustEnd, "50:00", "1", false, true, false, false, 0},
    {"reward period, from waiting", kBefore, kReward, Stage::JustEnd, "50:00", "--", false, true, false, false, 0},
    {"before, from running", kInside, kBefore, Stage::WaitingStart, "10:00", "--", true, false, false, true, 0},
    {"after, from running: nothing changes", kInside, kAfter, Stage::Started, nullptr, "1", true, false, false, false, 0},
    {"after, from the reward period: nothing changes", kReward, kAfter, Stage::JustEnd, nullptr, "1", false, true, false, false, 0},
};

TEST_F(InGamePanelsTest, EachReplyPicksTheStageByTheServerClock) {
    EnterTournamentRoom();
    for (const StageCase& c : kStageCases) {
        SCOPED_TRACE(c.name);
        Feed(TournamentReply(kInside, Ranked({"p1"}, "p1")));
        Feed(TournamentReply(c.before, Ranked({"p1"}, "p1")));
        RunFor(1.0f);  // sounds of the set-up are over
        const int before = Playing(SFXClipType::TournamentStart);
        const std::string shownBefore = Text(ranking->_remainingTimeTxt);
        Feed(TournamentReply(c.sys, Ranked({"p1"}, "p1")));
        EXPECT_EQ(Text(ranking->_remainingTimeTxt), c.remaining != nullptr ? c.remaining : shownBefore);
        Step();
        EXPECT_EQ(ranking->systemStage, c.stage);
        EXPECT_EQ(Text(ranking->_totalPlayerNumTxt), c.players);
        EXPECT_EQ(Active(ranking->infoLayer_inGame), c.inGame);
        EXPECT_EQ(Active(ranking->infoLayer_rewardStage_haveReward), c.haveReward);
        EXPECT_EQ(Active(ranking->infoLayer_rewardStage_goodLuck), c.goodLuck);
        EXPECT_EQ(Active(ranking->waitingStartLayer), c.waiting);
        EXPECT_EQ(Playing(SFXClipType::TournamentStart) - before, c.startSounds);
        EXPECT_EQ(ranking->currentTimer != nullptr, true) << "one countdown runs";
        EXPECT_EQ(world.FindObjectsOfType<Quillamor::UIs::TournamentTimer>().size(), 1u);
    }
}

TEST_F(InGamePanelsTest, TheRunningCountdownEndsTheTournamentAndTheRewardPeriodWaitsThreeMinutes) {
    EnterTournamentRoom();
    Feed(TournamentReply(kEnd - 2000, Ranked({"p1"}, "p1")));
    EXPECT_EQ(Text(ranking->_remainingTimeTxt), "00:02");
    Step();
    EXPECT_EQ(Text(ranking->_remainingTimeTxt), "00:01");
    RunFor(2.2f);
    EXPECT_EQ(ranking->systemStage, Stage::JustEnd);
    EXPECT_EQ(Text(ranking->_remainingTimeTxt), "Finished");
    EXPECT_EQ(Playing(SFXClipType::TournamentEnd), 1);
    RunFor(2.0f);
    EXPECT_EQ(Text(ranking->_remainingTimeTxt), "Finished") << "until the next reply";
    EXPECT_FALSE(Active(ranking->infoLayer_inGame));

    Feed(TournamentReply(kRewardEnd - 1000, Ranked({"p1"}, "p1")));
    RunFor(1.2f);
    EXPECT_EQ(ranking->systemStage, Stage::WaitingStart);
    EXPECT_EQ(Text(ranking->_totalPlayerNumTxt), "--");
    EXPECT_EQ(Text(ranking->_remainingTimeTxt).substr(0, 3), "02:");
    ASSERT_TRUE(ranking->currentTimer);
    EXPECT_NEAR(ranking->currentTimer->remainTime, 180 - 0.2, 0.1);
    EXPECT_TRUE(ranking->_rankingDict.empty()) << "waiting has no rows";
}

TEST_F(InGamePanelsTest, ATimerOfNoTimeIsUpInsideItsCreation) {
    EnterTournamentRoom();
    int called = 0;
    auto* timer = Quillamor::UIs::TournamentTimer::createTimer(ranking->_remainingTimeTxt, 0, [&called] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(timer->isTimeup);
    Step();
    EXPECT_EQ(world.FindObjectsOfType<Quillamor::UIs::TournamentTimer>().size(), 1u) << "only the panel's own";
}

// ---------------------------------------------------------------- rows

TEST_F(InGamePanelsTest, RowsFollowTheRanksOfSuccessiveReplies) {
    EnterTournamentRoom();
    Feed(TournamentReply(kInside, Ranked({"p1", "p2", "p3", "p4", "p5"}, "p4")));
    RunFor(1.2f);
    ASSERT_EQ(ranking->_rankingDict.size(), 5u);
    auto* p4 = RowOf("p4");
    ASSERT_NE(p4, nullptr);
    EXPECT_FLOAT_EQ(p4->gameObject()->transform().localPosition.y, -420) << "slot 3";
    EXPECT_EQ(p4->_slotBgImg->sprite, ranking->_playerIndexRankingSlotBg);
    EXPECT_FALSE(p4->_nameTxt->richText) << "names are plain text";
    EXPECT_EQ(p4->_nameTxt->text, "<b>p4</b>");

    Feed(TournamentReply(kInside, Ranked({"p1", "p4", "p3", "p2", "p5"}, "p4")));
    RunFor(0.25f);
    EXPECT_GT(p4->gameObject()->transform().localScale.x, 1.15f) << "the pulse of a rise";
    RunFor(0.3f);
    EXPECT_NEAR(p4->gameObject()->transform().localPosition.y, -180, 0.5f) << "at slot 1 after the first half";
    RunFor(0.5f);
    EXPECT_NEAR(p4->gameObject()->transform().localPosition.y, -180, 0.5f) << "and there still";
    EXPECT_NEAR(p4->gameObject()->transform().localScale.x, 1.0f, 0.01f);
    EXPECT_EQ(RowOf("p4"), p4) << "the same row moved";

    auto* p5 = RowOf("p5");
    Feed(TournamentReply(kInside, Ranked({"p1", "p4", "p3", "p2", "p6"}, "p4")));
    EXPECT_EQ(RowOf("p5"), nullptr) << "out of the table at once";
    RunFor(0.3f);
    quill::engine::ObjectRef shrinking = p5->gameObject();
    ASSERT_TRUE(shrinking);
    EXPECT_LT(shrinking->transform().localScale.x, 1.0f);
    RunFor(0.4f);
    EXPECT_FALSE(shrinking) << "gone after 0.5 s";

    Feed(TournamentReply(kInside, Ranked({"p1", "p4", "p3", "p2", "p5"}, "p4")));
    ASSERT_NE(RowOf("p5"), nullptr);
    EXPECT_NE(RowOf("p5")->gameObject(), nullptr);
    RunFor(1.2f);

    auto noFirstRank = TournamentReply(kInside, Ranked({"p1", "p4"}, "p4"), "20");
    noFirstRank->rankList[0].rank = "first";
    Feed(noFirstRank);
    EXPECT_TRUE(ranking->_rankingDict.empty()) << "every row shrinks away";
    EXPECT_NEAR(MarkY(), 630 - 630.0f / 19, 0.01f) << "the mark is still placed (rank 2 of 20)";
    RunFor(0.7f);
    EXPECT_TRUE(ranking->rankingListLayer->children().empty());
}

TEST_F(InGamePanelsTest, TheMarkStandsOnTheBarByRankAmongAllPlayers) {
    EnterTournamentRoom();
    struct MarkCase {
        std::string total;
        int rank;
        float y;
    };
    const MarkCase cases[] = {{"1", 1, 630}, {"101", 51, 315}, {"20", 12, 630 - 630.0f / 19 * 11}, {"5", 9, 0}};
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.total + " players, rank " + std::to_string(c.rank));
        std::vector<Row> rows = Ranked({"a", "b", "c", "d", "e"});
        // The player's row lies beyond the shown five.
        rows.push_back({"me", std::to_string(c.rank), true});
        if (c.rank <= 5) rows = {{"me", std::to_string(c.rank), true}};
        Feed(TournamentReply(kInside, rows, c.total));
        EXPECT_NEAR(MarkY(), c.y, 0.01f);
    }
}

// ---------------------------------------------------------------- reward, pot

TEST_F(InGamePanelsTest, TheRewardPeriodAndAPushedRewardShowThePlayersReward) {
    EnterTournamentRoom();
    struct RewardCase {
        int rank;
        bool haveReward, goodLuck;
    };
    for (const RewardCase c : {RewardCase{3, true, false}, RewardCase{12, false, true}}) {
        SCOPED_TRACE(c.rank);
        std::vector<Row> rows = Ranked({"a", "b", "c", "d", "e"});
        rows.push_back({"me", std::to_string(c.rank), true});
        Feed(TournamentReply(kReward, rows, "30"));
        EXPECT_EQ(Active(ranking->infoLayer_rewardStage_haveReward), c.haveReward);
        EXPECT_EQ(Active(ranking->infoLayer_rewardStage_goodLuck), c.goodLuck);
    }
    Feed(TournamentReply(kReward, Ranked({"a", "b"}), "30"));
    EXPECT_FALSE(Active(ranking->infoLayer_rewardStage_haveReward)) << "without a row, neither";
    EXPECT_FALSE(Active(ranking->infoLayer_rewardStage_goodLuck));

    ranking->PlayOnCloseAnimation();
    Quillamor::API::Stores::RoomTournament()->getTournamentReward(3, quill::data::Decimal(1234567));
    EXPECT_EQ(ranking->_state, InGamePanelState::OnOpen) << "a reward opens the panel";
    EXPECT_EQ(Text(ranking->rewardAmount), "1,234,567");
    ASSERT_TRUE(StepUntil([] { return Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler->GetCurPopupCount() > 0; }, 120));
}

TEST_F(InGamePanelsTest, ThePotCountsUpToExactlyAPotBeyondSinglePrecision) {
    EnterTournamentRoom();
    Feed(TournamentReply(kInside, Ranked({"me"}, "me"), "1", "123456789"));
    const auto set = static_cast<float>(world.clock().time);
    while (static_cast<float>(world.clock().time) < set + 3.1f) Step();
    Step();
    EXPECT_EQ(Text(ranking->_jackPotTxt), "123,456,789");
}

// ---------------------------------------------------------------- theme jackpots, buttons

TEST_F(InGamePanelsTest, TheThemeJackpotPanelCountsTheRoomsJackpotsAndShowsItsSymbol) {
    ASSERT_TRUE(DownloadChosenCasino()) << log.Text();  // the casino's own theme, with its symbols
    ASSERT_TRUE(EnterRoom(2)) << log.Text();
    ASSERT_TRUE(theme->gameObject()->activeInHierarchy());
    auto* store = Quillamor::API::Stores::RoomThemeJackpot();
    ASSERT_TRUE(StepUntil([&] { return !store->GetJackpotArr().empty() && store->GetJackpotArr()[0] > 0; }, 600)) << log.Text();
    RunFor(1.5f);
    const std::vector<uint64_t> amounts = store->GetJackpotArr();
    for (size_t i = 0; i < theme->_themeJackpotTxts.size(); ++i) {
        auto* label = theme->_themeJackpotTxts[i]->GetComponent<quill::ui::Text>();
        EXPECT_EQ(label->text, quill::data::Decimal(amounts[i]).ToStringN(0)) << i;
    }
    theme->UpdateGameRoomThemeJackpotDisplay({7, 8, 9, 10});  // paired to the shorter list
    theme->UpdateGameRoomThemeJackpotDisplay({5});

    auto* info = theme->_infoPanel->GetComponent<Quillamor::UIs::UIInGameRoomThemeJackpotInfo>();
    ASSERT_NE(info, nullptr);
    auto* themes = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IRoomThemeSource>();
    ASSERT_NE(themes, nullptr);
    ASSERT_NE(themes->RoomTheme(), nullptr);
    const auto firstSymbol = themes->RoomTheme()->IconSprite("1");
    ASSERT_NE(firstSymbol, nullptr) << log.Text();
    ASSERT_TRUE(Tap("Content/InfoBtn", theme));
    RunFor(0.4f);
    EXPECT_TRUE(info->IsOn());
    EXPECT_TRUE(theme->_infoPanel->activeSelf());
    EXPECT_FLOAT_EQ(info->panelBG->alpha(), 1.0f);
    for (auto& cell : info->slotList) EXPECT_EQ(cell->_spriteImg->sprite, firstSymbol) << "the theme's first symbol";
    ASSERT_TRUE(Tap("Content/InfoBtn", theme));
    RunFor(0.4f);
    EXPECT_FALSE(info->IsOn());
    EXPECT_TRUE(theme->_infoPanel->activeSelf()) << "closed at alpha 0, still active";
    EXPECT_FLOAT_EQ(info->panelBG->alpha(), 0.0f);
}

TEST_F(InGamePanelsTest, OnlyOnePanelIsOpenAtATime) {
    ASSERT_TRUE(EnterRoom(2)) << log.Text();
    ranking->gameObject()->SetActive(true);  // a room with both
    Settle();
    auto* views = Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler.Get();
    ASSERT_EQ(ranking->_state, InGamePanelState::OnOpen);
    ASSERT_EQ(theme->_state, InGamePanelState::OnClose);
    ASSERT_TRUE(Tap("OpenBtn", theme));
    EXPECT_EQ(theme->_state, InGamePanelState::OnOpen);
    EXPECT_EQ(ranking->_state, InGamePanelState::OnClose) << "opening one closes the other";
    EXPECT_EQ(theme->gameObject()->parent(), views->_inGameJackPotAttachmentPt1.Get());
    RunFor(0.5f);
    ASSERT_TRUE(Tap("OpenBtn", ranking));
    EXPECT_EQ(ranking->_state, InGamePanelState::OnOpen);
    EXPECT_EQ(theme->_state, InGamePanelState::OnClose);
    EXPECT_EQ(theme->gameObject()->parent(), views->_inGameJackPotAttachmentPt2.Get());
    ASSERT_TRUE(Tap("OpenBtn", ranking));
    EXPECT_EQ(ranking->_state, InGamePanelState::OnClose) << "a second tap closes it";
    EXPECT_EQ(theme->_state, InGamePanelState::OnClose);
}

TEST_F(InGamePanelsTest, LeavingTheRoomStopsTheCountdown) {
    EnterTournamentRoom();
    Feed(TournamentReply(kEnd - 2000, Ranked({"me"}, "me")));
    Step();
    ASSERT_TRUE(LeaveRoom()) << log.Text();
    RunFor(3.0f);
    EXPECT_EQ(ranking->systemStage, Stage::Started) << "no stage change in the lobby";
    EXPECT_EQ(Playing(SFXClipType::TournamentEnd), 0);
    EXPECT_TRUE(world.FindObjectsOfType<Quillamor::UIs::TournamentTimer>().empty());
}

TEST_F(InGamePanelsTest, BothPanelsShowOverTheRoom) {
    ASSERT_TRUE(DownloadChosenCasino()) << log.Text();
    ASSERT_TRUE(EnterRoom(2)) << log.Text();
    ranking->gameObject()->SetActive(true);
    // Room 103 holds no tournament: its store hands nothing on, so the panel takes the reply itself.
    ranking->UpdateTournament(TournamentReply(kInside, Ranked({"Ada", "Brook", "Cyd", "me", "Eve"}, "me"), "20", "98765432"));
    ASSERT_TRUE(Tap("OpenBtn", theme));
    ranking->PlayOnOpenAnimation();
    RunFor(3.5f);
    quill::render::FontLibrary fonts;
    quill::render::Frame frame = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(frame, "in_game_panels");
    ASSERT_TRUE(Tap("Content/InfoBtn", theme));
    RunFor(0.5f);
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), "in_game_panels_info");
    EXPECT_EQ(Text(ranking->_jackPotTxt), "98,765,432");
}

// ---------------------------------------------------------------- the stand-in's schedule

// The tournament room with its realtime channel joined, so the server's pushes reach the panel.
class InGamePanelsLiveTest : public InGamePanelsTest {
protected:
    void SetUp() override {
        realtimeJoins = true;
        InGamePanelsTest::SetUp();
    }
    void TearDown() override {
        quill::test::StandInRealtime(server).ClearTournamentSchedule("102");
        InGamePanelsTest::TearDown();
    }
};

TEST_F(InGamePanelsLiveTest, TheStandInsScheduleAndRewardReachThePanel) {
    EnterTournamentRoom();
    quill::test::StandInRealtime realtime(server);
    const auto joined = [&realtime] {
        for (const auto& emit : realtime.Emits())
            if (emit.value("event", std::string()) == "GetGameData") return true;
        return false;
    };
    ASSERT_TRUE(StepUntil(joined, 60 * 10)) << log.Text();
    const std::string me = Quillamor::API::Stores::PlayerInfo()->_playerInfo->playerId;
    realtime.SetTournamentWinnings("102", {{"1004", 900}, {"1005", 700}, {me, 500}}, "90000");
    struct Scheduled {
        const char* name;
        double startIn, endIn, rewardEndIn;
        Stage stage;
    };
    const Scheduled stages[] = {
        {"before", 600, 4000, 7600, Stage::WaitingStart},
        {"running", -60, 3900, 7500, Stage::Started},
        {"reward period", -7200, -60, 600, Stage::JustEnd},
        {"after", -7200, -3600, -60, Stage::JustEnd},
    };
    for (const Scheduled& s : stages) {
        SCOPED_TRACE(s.name);
        realtime.ScheduleTournament("102", s.startIn, s.endIn, s.rewardEndIn);
        const auto previous = ranking->currentData;
        realtime.Push();
        ASSERT_TRUE(StepUntil([&] { return ranking->currentData != previous; }, 60 * 10)) << log.Text();
        EXPECT_EQ(ranking->systemStage, s.stage);
    }
    EXPECT_TRUE(Active(ranking->infoLayer_rewardStage_haveReward)) << "third of three";
    EXPECT_EQ(ranking->currentData->rankList.size(), 3u);

    const auto reply = realtime.PushTournamentReward("102");
    ASSERT_EQ(reply["clients"], 1);
    auto& popups = *Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get();
    ASSERT_TRUE(StepUntil([&] { return popups.GetCurPopupCount() > 0; }, 60 * 10)) << log.Text();
    quill::data::Decimal won;
    ASSERT_TRUE(quill::data::TryParse(reply["winners"][2]["winAmount"].get<std::string>(), won));
    EXPECT_EQ(Text(ranking->rewardAmount), won.ToStringN(0));
}

}  // namespace
}  // namespace Quillamor::App::Testing
