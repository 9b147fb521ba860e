#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "features/social/ui_popup_ranking_time_left_handler.h"
#include "server/state/countdown_clocks.h"
#include "tests/features/social/ranking_popup_fixture.h"

namespace Quillamor::Social::Testing {
namespace {

using Quillamor::Mgrs::PopUpUIType;

const RowView kHidden{};

// The weekly tab as the stand-in ranks the week: two winners fill two rows, two rows are hidden,
// and the player's own row, not ranked ("0"), shows "-". The friends tab: the first three ranks
// show their pictures (rank 2 the second), rank 4 its number. Each switch builds the tab's rows
// again, five of them, and shows only that tab.
TEST_F(RankingPopupTest, EachTabShowsItsRowsBuiltAgainOnEverySwitch) {
    FetchRankings();
    OpenRanking(Tab::WeeklyRank);
    const std::vector<RowView> weekly = {
        {true, false, "Fiona Seed", "1", "", "2,500,000"},
        {true, false, "Seed Player", "2", "", "1,500,000"},
        kHidden,
        kHidden,
        {true, true, "Rita Rank", "-", "", "0"},
    };
    EXPECT_EQ(Rows(Tab::WeeklyRank), weekly);
    Shoot("ranking_weekly");

    ASSERT_TRUE(TapAt("Window/TabButtons/Friends"));
    EXPECT_FALSE(TabOf(Tab::WeeklyRank).gameObject()->activeSelf());
    EXPECT_TRUE(TabOf(Tab::FriendsRank).gameObject()->activeSelf());
    const std::vector<RowView> friends = {
        {true, false, "Rita Rank", "", "ranking_rank_1", "0"},
        {true, false, "Sam Rank", "", "ranking_rank_2", "0"},
        {true, false, "Tia Rank", "", "ranking_rank_3", "0"},
        {true, false, "Uma Rank", "4", "", "0"},
        {true, true, "Rita Rank", "", "ranking_rank_1", "0"},
    };
    EXPECT_EQ(Rows(Tab::FriendsRank), friends);
    Step();
    Shoot("ranking_friends");

    const auto firstRows = TabOf(Tab::WeeklyRank)._rankInstancePools;
    ASSERT_TRUE(TapAt("Window/TabButtons/Weekly"));
    EXPECT_TRUE(TabOf(Tab::WeeklyRank).gameObject()->activeSelf());
    EXPECT_FALSE(TabOf(Tab::FriendsRank).gameObject()->activeSelf());
    EXPECT_EQ(Rows(Tab::WeeklyRank), weekly);
    Step();
    for (const auto& row : firstRows) EXPECT_FALSE(row) << "a row of the first build stayed";
    EXPECT_EQ(TabOf(Tab::WeeklyRank)._rankInstancePools.front()->parent()->children().size(), 5u);
}

// Rows of replies the stand-in does not send: ranks that are not numbers, beyond the pictures or
// fractional, amounts beyond a 64-bit integer, names with markup (shown as typed); and no
// rankings at all, which leaves every ranked row hidden and an own row of "-" and 0.
TEST_F(RankingPopupTest, RowsOfUnusualRepliesAndOfNoRankings) {
    auto reply = std::make_shared<Quillamor::API::PlayerRankingReply::ResponseData>();
    auto entry = [](std::string name, std::string rank, std::string gain) {
        Quillamor::API::PlayerRankingReply::RankInfo row;
        row.nickname = std::move(name);
        row.rank = std::move(rank);
        row.totalGainAmount = std::move(gain);
        return row;
    };
    reply->friendRank = {entry("<b>Bold</b>", "3", "123456789012345678901234"), entry("Ten", "10", "12.7"),
                         entry("Half", "2.5", "not a number"), entry("Minus", "-1", "-5")};
    reply->selfFriendRank = entry("Me", "", "");
    rankings->_playerRankingInfo = reply;
    OpenRanking(Tab::FriendsRank);
    const std::vector<RowView> rows = {
        {true, false, "<b>Bold</b>", "", "ranking_rank_3", "123,456,789,012,345,678,901,234"},
        {true, false, "Ten", "10", "", "13"},
        {true, false, "Half", "3", "", "0"},
        {true, false, "Minus", "-", "", "-5"},
        {true, true, "Me", "-", "", "0"},
    };
    EXPECT_EQ(Rows(Tab::FriendsRank), rows);

    rankings->_playerRankingInfo.reset();
    popup->Data()->_playerRankingInfo.reset();
    ASSERT_TRUE(TapAt("Window/TabButtons/Weekly"));
    EXPECT_EQ(Rows(Tab::WeeklyRank), (std::vector<RowView>{kHidden, kHidden, kHidden, kHidden, {true, true, "", "-", "", "0"}}));
}

// The countdown shows the time left in the week while it runs, and hides once the week has
// ended; the closed popup's countdown is no longer told.
TEST_F(RankingPopupTest, TheCountdownRunsUntilTheWeekEnds) {
    FetchRankings();
    OpenRanking(Tab::WeeklyRank);
    Frames(2);
    auto* timeLeft = popup->gameObject()->Find("Window/TimeLeft")->GetComponent<Quillamor::UIs::UIPopupRanking_TimeLeftHandler>();
    ASSERT_TRUE(timeLeft->_isAddedCB);
    EXPECT_TRUE(timeLeft->_countDownText->gameObject()->activeSelf());
    EXPECT_TRUE(std::regex_match(timeLeft->_countDownText->text, std::regex(R"(\d{2,}:\d{2}:\d{2})"))) << timeLeft->_countDownText->text;

    const int64_t weekLater = Quillamor::Mgrs::CountdownClocks::Of(world).UtcNow() + 8LL * 24 * 60 * 60 * 1000;
    Quillamor::Mgrs::CountdownClocks::Of(world).Use([weekLater] { return weekLater; }, {});
    Step();
    EXPECT_FALSE(timeLeft->_countDownText->gameObject()->activeSelf());
    EXPECT_EQ(timeLeft->_countDownText->text, "");

    quill::engine::Ref<Quillamor::UIs::UIPopupRanking_TimeLeftHandler> handler(timeLeft);
    popup->OnExit();
    Frames(3);
    EXPECT_FALSE(handler);
    EXPECT_TRUE(rankings->_countDownCB.empty());
}

// A ranking store that comes after the popup was enabled is followed from the popup's first frame.
TEST_F(RankingPopupTest, TheCountdownFollowsAStoreThatComesLater) {
    FetchRankings();
    auto* players = Quillamor::Mgrs::PlayerMgr::instance();
    players->_playerRankingHandler = nullptr;
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupRanking>();
    popup = dynamic_cast<Popup*>(popups->CreateUIPopupOperation(PopUpUIType::Ranking, {}, record));
    ASSERT_TRUE(popup) << log.Text();
    auto* timeLeft = popup->gameObject()->Find("Window/TimeLeft")->GetComponent<Quillamor::UIs::UIPopupRanking_TimeLeftHandler>();
    EXPECT_FALSE(timeLeft->_isAddedCB);
    players->_playerRankingHandler = rankings;
    Frames(2);
    EXPECT_TRUE(timeLeft->_isAddedCB);
    EXPECT_TRUE(timeLeft->_countDownText->gameObject()->activeSelf());
}

// The rewards button opens the rewards in place of the ranking: the pot and each rank's share as
// the stand-in splits them; the top-five button asks for the top five the same way.
TEST_F(RankingPopupTest, TheRewardsAndTopFiveButtonsReplaceTheRanking) {
    FetchRankings();
    OpenRanking(Tab::WeeklyRank);
    ASSERT_TRUE(TapAt("Window/Buttons/Rewards"));
    ASSERT_TRUE(StepUntil([&] { return Shown<Quillamor::UIs::UIPopupRankingBenefit>() != nullptr; }, 30)) << log.Text();
    EXPECT_FALSE(popup);
    auto* benefit = Shown<Quillamor::UIs::UIPopupRankingBenefit>();
    EXPECT_EQ(benefit->_megaJackpotAmtText->text, "50000000");
    std::vector<std::string> amounts;
    for (const auto& text : benefit->_rankingBenefitAmtTexts) amounts.push_back(text->text);
    EXPECT_EQ(amounts, (std::vector<std::string>{"25,000,000", "12,500,000", "7,500,000", "3,500,000", "1,500,000"}));
    Step();
    Shoot("ranking_benefit");
    benefit->OnExit();
    Frames(3);

    OpenRanking(Tab::FriendsRank);
    factory->requests.clear();
    ASSERT_TRUE(TapAt("Window/Buttons/Top5"));
    Frames(3);
    EXPECT_FALSE(popup);
    EXPECT_EQ(factory->requests, std::vector<PopUpUIType>{PopUpUIType::Top5Players});
}

// Amounts are read as decimals (a pot beyond a 64-bit integer shows as it is); shares beyond the
// popup's texts are left out with a warning; no mega jackpot shows 0 and empty shares.
TEST_F(RankingPopupTest, TheRewardsOfALongListAndOfNone) {
    auto info = std::make_shared<Quillamor::API::PlayerRankingReply::MegaJackpotInfo>();
    info->megaJackpotAmt = "123456789012345678901234.5";
    info->megaJackpotDivide = {"9999999999999999999999", "0.4", "x", "4", "5", "6", "7"};
    auto open = [&](std::shared_ptr<Quillamor::API::PlayerRankingReply::MegaJackpotInfo> shares) {
        auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupRankingBenefit>();
        record->_megaJackpotInfo = std::move(shares);
        auto* shown = dynamic_cast<Quillamor::UIs::UIPopupRankingBenefit*>(popups->CreateUIPopupOperation(PopUpUIType::RankingBenefit, {}, record));
        std::vector<std::string> texts{shown->_megaJackpotAmtText->text};
        for (const auto& text : shown->_rankingBenefitAmtTexts) texts.push_back(text->text);
        shown->OnExit();
        Frames(3);
        return texts;
    };
    EXPECT_EQ(open(info), (std::vector<std::string>{"123456789012345678901234.5", "9,999,999,999,999,999,999,999", "0", "0", "4", "5"}));
    EXPECT_TRUE(log.Contains("The ranking rewards list 7 ranks; the popup shows the first 5")) << log.Text();
    EXPECT_EQ(open(nullptr), (std::vector<std::string>{"0", "", "", "", "", ""}));
}

}  // namespace
}  // namespace Quillamor::Social::Testing
