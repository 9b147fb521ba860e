#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/tap.h"
#include "server/ties/player_icon_widget.h"
#include "slot_room/popups/ui_popup_pay_table.h"
#include "slot_room/popups/ui_popup_top5_players.h"
#include "tests/app/popups/result_popups_fixture.h"

namespace Quillamor::App::Testing {
namespace {

using namespace Quillamor::Data::UIPopups;
using Strings = std::vector<std::string>;
using RankInfo = DataUIPopupTop5Players::RankInfo;
using IconsDetail = Quillamor::API::IconsDetailReply::ResponseData;
using IconDetail = Quillamor::API::IconsDetailReply::IconDetail;

// ---------------------------------------------------------------- the top five

RankInfo Row(const std::string& rank, const std::string& nickname, const std::string& totalGain, const std::string& jackpot) {
    RankInfo row;
    row.rank = rank;
    row.nickname = nickname;
    row.totalGainAmount = totalGain;
    row.megaJackpot = jackpot;
    return row;
}

// Three rows fill boxes 1 to 3 and hide 4 and 5; every rank reads "<rank>th", 1 included; names
// are shown as typed (markup stays text) and each shown box has the player's picture from the
// player icon; the player's own box and the week show too.
TEST_F(ResultPopupsTest, TheTopFiveWithThreeRowsShowsThreeBoxesAndThePlayersOwn) {
    auto* rankings = playerMgr->_playerRankingHandler.Get();
    ASSERT_NE(rankings, nullptr);
    auto reply = std::make_shared<Quillamor::API::PlayerRankingReply::ResponseData>();
    reply->top5Rank = {Row("1", "<b>Ada</b>", "123456789", "5000000"), Row("2", "Bo", "not a number", "2500000.4"),
                       Row("3", "Cy", "1000", "0")};
    reply->selfWeekRank = Row("42", "Me", "777", "0");
    reply->weekRankDate = "2027/01/04 - 2027/01/10";
    rankings->_playerRankingInfo = reply;

    Open(Quillamor::Mgrs::PopUpUIType::Top5Players, Closing("top five"));
    auto* popup = ShownAs<Quillamor::UIs::UIPopupTop5Players>();
    ASSERT_NE(popup, nullptr) << log.Text();
    Strings shown;
    for (const char* box : {"Box1", "Box2", "Box3", "Box4", "Box5", "Self"})
        if (ShownActive(std::string("Window/Boxes/") + box + "/Content")) shown.push_back(box);
    EXPECT_EQ(shown, (Strings{"Box1", "Box2", "Box3", "Self"}));
    EXPECT_EQ(ShownText("Window/Boxes/Box1/Content/Rank"), "1th");
    EXPECT_EQ(ShownText("Window/Boxes/Box1/Content/Name"), "<b>Ada</b>");
    EXPECT_FALSE(Shown()->gameObject()->Find("Window/Boxes/Box1/Content/Name")->GetComponent<quill::ui::Text>()->richText);
    EXPECT_EQ(ShownText("Window/Boxes/Box1/Content/TotalWin"), "TOTAL WIN: 123,456,789");
    EXPECT_EQ(ShownText("Window/Boxes/Box1/Content/Jackpot"), "5,000,000");
    EXPECT_EQ(ShownText("Window/Boxes/Box2/Content/TotalWin"), "TOTAL WIN: 0");
    EXPECT_EQ(ShownText("Window/Boxes/Box2/Content/Jackpot"), "2,500,000");
    EXPECT_EQ(ShownText("Window/Boxes/Self/Content/Rank"), "42th");
    EXPECT_EQ(ShownText("Window/Period"), "2027/01/04 - 2027/01/10");
    for (size_t i = 0; i < 3; ++i) {
        auto& box = *popup->_top5PlayerInfoBoxes[i].Get();
        ASSERT_TRUE(box.icon) << "box " << i + 1 << "\n" << log.Text();
        EXPECT_EQ(box.icon->gameObject()->parent(), box.iconPos.Get());
    }
    EXPECT_FALSE(popup->_top5PlayerInfoBoxes[3]->icon) << "a hidden box makes no picture";
    EXPECT_TRUE(TapClose());
    EXPECT_EQ(closed, Strings{"top five"});
}

// ---------------------------------------------------------------- the pay table

std::shared_ptr<quill::ui::Sprite> Picture(const std::string& name) { return std::make_shared<quill::ui::Sprite>(name, quill::engine::Vec2{64, 64}); }

IconDetail Odds(const std::string& description, const std::string& x5) {
    IconDetail detail;
    detail.description = description;
    detail.oddsX5 = x5;
    detail.oddsX4 = "40";
    detail.oddsX3 = "30";
    detail.oddsX2 = "0";
    return detail;
}

class PayTable : public ResultPopupsTest {
protected:
    void SetUp() override {
        ResultPopupsTest::SetUp();
        // The theme has more symbols of every kind than the casino's odds list.
        auto theme = std::make_shared<SceneSlotConfig>("theme");
        for (int i = 1; i <= 7; ++i) theme->_slotSprites.push_back(Picture("plain " + std::to_string(i)));
        theme->_wildSprites = {{Picture("wild 1"), {}}, {Picture("wild 2"), {}}};
        theme->_scatterSprites = {{Picture("scatter 1"), {}}};
        theme->_bonusSprites = {{Picture("bonus 1"), {}}};
        roomTheme->theme = theme;
        auto odds = std::make_shared<IconsDetail>();
        odds->wild = {Odds("Wild", "2000")};
        odds->scatter = {Odds("Scatter", "100")};
        odds->normal = {Odds("Lantern", "300")};
        gameMgr->_casinoIconsDetailHandler->_casinoIconDetailInfo = odds;
    }

    Quillamor::UIs::UIPopupPayTable* OpenTable() {
        Open(Quillamor::Mgrs::PopUpUIType::PayTable, Closing("pay table"));
        return ShownAs<Quillamor::UIs::UIPopupPayTable>();
    }
    Strings PagesShown() const {
        Strings shown;
        for (const char* page : {"Page1", "Page2", "Page3"})
            if (ShownActive(std::string("Window/Pages/") + page)) shown.push_back(page);
        return shown;
    }
    Strings Dots(const Quillamor::UIs::UIPopupPayTable& table) const {
        Strings dots;
        for (const auto& dot : table._dotImgInstancePool) dots.push_back(dot->color().r > 0.9f ? "white" : "grey");
        return dots;
    }
    bool TapOn(const std::string& path) {
        auto* button = Shown()->gameObject()->Find(path)->GetComponent<quill::ui::Button>();
        const bool tapped = quill::ui::Tap(*button);
        Step();  // a button shown by the tap takes taps from its first frame
        return tapped;
    }
};

// The theme's special symbols (bonus, wild, scatter) on the first page, its plain ones with their
// pays on the second; a symbol the server lists no odds for shows its picture alone, logged.
TEST_F(PayTable, ShowsEveryThemeSymbolAndTheOddsTheServerListed) {
    auto* table = OpenTable();
    ASSERT_NE(table, nullptr) << log.Text();
    ASSERT_EQ(table->_page1RectPool.size(), 4u);
    Strings icons, kinds, texts;
    for (const auto& cell : table->_page1RectPool) {
        icons.push_back(cell->_iconImg->sprite->name());
        kinds.push_back(cell->_iconTypeImg->sprite->name());
        texts.push_back(cell->_iconText->text);
    }
    EXPECT_EQ(icons, (Strings{"bonus 1", "wild 1", "wild 2", "scatter 1"}));
    EXPECT_EQ(kinds, (Strings{"pay_table_kind_bonus", "pay_table_kind_wild", "pay_table_kind_wild", "pay_table_kind_scatter"}));
    EXPECT_EQ(texts, (Strings{"", "Wild", "", "Scatter"}));
    ASSERT_EQ(table->_page2RectPool.size(), 7u);
    const auto& first = *table->_page2RectPool[0].Get();
    Strings counts, pays;
    for (const auto& label : first._paylineFrequency) counts.push_back(label->text);
    for (const auto& label : first._paylineRewardAmount) pays.push_back(label->text);
    EXPECT_EQ(counts, (Strings{"5-", "4-", "3-", "2-"}));
    EXPECT_EQ(pays, (Strings{"300", "40", "30", "0"}));
    EXPECT_EQ(table->_page2RectPool[6]->_iconImg->sprite->name(), "plain 7");
    EXPECT_EQ(table->_page2RectPool[6]->_paylineRewardAmount[0]->text, "");
    EXPECT_TRUE(log.Contains("The pay table lists no odds for bonus symbol 1 of the theme")) << log.Text();
    EXPECT_TRUE(log.Contains("The pay table lists no odds for wild symbol 2 of the theme"));
    EXPECT_TRUE(log.Contains("The pay table lists no odds for plain symbol 7 of the theme"));
}

// Three pages: the next button is offered below the last page, the previous one above the first,
// and the dots follow the page; taps reach the buttons through the input path.
TEST_F(PayTable, ThreePagesTurnWithTheirButtonsAndDots) {
    auto* table = OpenTable();
    ASSERT_NE(table, nullptr) << log.Text();
    EXPECT_EQ(PagesShown(), Strings{"Page1"});
    EXPECT_EQ(Dots(*table), (Strings{"white", "grey", "grey"}));
    EXPECT_TRUE(ShownActive("Window/Next"));
    EXPECT_FALSE(ShownActive("Window/Previous"));

    ASSERT_TRUE(TapOn("Window/Next"));
    EXPECT_EQ(PagesShown(), Strings{"Page2"});
    EXPECT_EQ(Dots(*table), (Strings{"grey", "white", "grey"}));
    EXPECT_TRUE(ShownActive("Window/Previous"));
    ASSERT_TRUE(TapOn("Window/Next"));
    EXPECT_EQ(PagesShown(), Strings{"Page3"});
    EXPECT_EQ(Dots(*table), (Strings{"grey", "grey", "white"}));
    EXPECT_FALSE(ShownActive("Window/Next")) << "no next page is offered from the last";
    EXPECT_FALSE(TapOn("Window/Next"));
    ASSERT_TRUE(TapOn("Window/Previous"));
    EXPECT_EQ(PagesShown(), Strings{"Page2"});
    EXPECT_EQ(table->currentPageIndex, 1);
}

// One page offers no page buttons; a table without pages shows none, and turning it is logged
// instead of dividing by no pages.
TEST_F(PayTable, OnePageOrNoneOffersNoPageButtons) {
    for (const nlohmann::json& pages : {nlohmann::json{"Window/Pages/Page1"}, nlohmann::json::array()}) {
        SCOPED_TRACE(pages.dump());
        log.Clear();
        UseTemplateVariant(&Quillamor::Mgrs::PopupUIPrefabContainer::_popupUIPayTablePrefab,
                           [&pages](nlohmann::json& tree) { PopupFields(tree)["pages"] = pages; });
        auto* table = OpenTable();
        ASSERT_NE(table, nullptr) << log.Text();
        EXPECT_FALSE(ShownActive("Window/Next"));
        EXPECT_FALSE(ShownActive("Window/Previous"));
        EXPECT_EQ(table->_dotImgInstancePool.size(), pages.size());
        EXPECT_EQ(PagesShown(), Strings{"Page1"}) << "the template's first page as it was";
        table->GoToNextPage();
        table->GoToPreviousPage();
        EXPECT_EQ(table->currentPageIndex, 0);
        EXPECT_EQ(log.Contains("The pay table has no pages to turn"), pages.empty());
        ASSERT_TRUE(TapClose());
    }
}

}  // namespace
}  // namespace Quillamor::App::Testing
