#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/server/state/player/player_stores_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

// `n` counts pieces, not bytes: Times("é", 20) is 20 letters but 40 bytes of UTF-8.
std::string Times(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

// Long nicknames are cut after 20 characters, counted as letters, never inside one.
TEST_F(PlayerStoresTest, NicknameIsCutAfterTwentyCharacters) {
    // With 19 one-byte letters in front, the next letter is the 20th whatever its width. A cut at
    // 20 bytes would split "漢", which takes bytes 20 to 22.
    const std::string ascii19 = Times("a", 19);
    const struct {
        const char* what;
        std::string nickname, shown;
    } cases[] = {
        {"empty", "", ""},
        {"20 letters", Times("a", 20), Times("a", 20)},
        {"21 letters", Times("a", 21), Times("a", 20) + "..."},
        {"20 two-byte letters", Times("é", 20), Times("é", 20)},
        {"21 two-byte letters", Times("é", 21), Times("é", 20) + "..."},
        {"a three-byte 20th letter", ascii19 + "漢", ascii19 + "漢"},
        {"a three-byte 21st letter", ascii19 + "a漢", ascii19 + "a..."},
        {"a four-byte 20th letter and more", ascii19 + "😀b", ascii19 + "😀..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The nickname is pasted into the JSON as it stands, so a case with a quote or a backslash
        // would have to be escaped first.
        Fetch(R"({"success":"true","nickname":")" + c.nickname + R"("})");
        EXPECT_EQ(topBar->name->text, c.shown);
    }
}

// The VIP badge is the picture of VIP level - 1, kept within the pictures there are; without a
// picture the badge is hidden.
TEST_F(PlayerStoresTest, VipBadgeIsClampedToTheBadgesThereAre) {
    for (const char* name : {"vip1", "vip2", "vip3"})
        playerMgr->_vipIconSprite.push_back(std::make_shared<quill::ui::Sprite>(name, quill::engine::Vec2{64, 64}));
    const struct {
        const char* level;
        const char* badge;  // null: hidden
    } cases[] = {{"0", "vip1"}, {"not a level", "vip1"}, {"", "vip1"}, {"-3", "vip1"}, {"1", "vip1"},
                 {"2", "vip2"}, {"3", "vip3"},          {"9", "vip3"}, {"2147483647", "vip3"}};
    // With three pictures the index stays within 0 to 2: level "9" gives 8, cut to 2 (vip3), and
    // "-3" gives -4, raised to 0 (vip1). Text that is no number ends at vip1, as "0" does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Fetch(std::string(R"({"success":"true","currentVipLevelNumber":")") + c.level + R"("})");
        ASSERT_NE(topBar->vip->sprite, nullptr);
        EXPECT_EQ(topBar->vip->sprite->name(), c.badge);
        EXPECT_TRUE(topBar->vip->gameObject()->activeSelf());
    }
    // Comes last because it empties the list that the cases above rely on. Level 2 showed vip2
    // before; with no pictures there is no index to clamp to.
    playerMgr->_vipIconSprite.clear();
    Fetch(R"({"success":"true","currentVipLevelNumber":"2"})");
    EXPECT_FALSE(topBar->vip->gameObject()->activeSelf()) << "no badge pictures";
}

std::string Mission(const char* claimBtn) { return std::string(R"({"claimBtn":")") + claimBtn + R"("})"; }

// The unread-mail and mission badges show their count, and hide with their container at 0.
TEST_F(PlayerStoresTest, CountBadgesHideAtZero) {
    const struct {
        const char* unread;
        bool inboxShown;
        const char* daily[2];  // claimBtn of each mission
        const char* main;
        int claimable;
    } cases[] = {
        {"3", true, {"true", "false"}, "TRUE", 2},
        {"0", false, {"false", "False"}, "", 0},
        {"not a count", false, {"True", "x"}, "false", 1},
        {"-2", false, {"true", "true"}, "true", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unread);
        Fetch(std::string(R"({"success":"true","unreadMsgAmount":")") + c.unread + R"("})");
        EXPECT_EQ(topBar->inboxContainer->activeSelf(), c.inboxShown);
        EXPECT_EQ(topBar->inbox->gameObject()->activeSelf(), c.inboxShown);
        if (c.inboxShown) {
            EXPECT_EQ(topBar->inbox->counted, c.unread);
        }

        Serve("slot/api/player/mission/", R"({"success":"true","daily":[)" + Mission(c.daily[0]) + "," + Mission(c.daily[1]) +
                                              R"(],"main":[)" + Mission(c.main) + "]}");
        EXPECT_EQ(Call<Quillamor::API::APIGetPlayerMission>(&APIMgr::APIMethod::_apiGetPlayerMission)->success, 1) << log.Text();
        const bool shown = c.claimable > 0;
        EXPECT_EQ(bottomBar->missionsContainer->activeSelf(), shown);
        EXPECT_EQ(bottomBar->missions->gameObject()->activeSelf(), shown);
        if (shown) {
            EXPECT_EQ(bottomBar->missions->counted, std::to_string(c.claimable));
        }
    }
}

// The rest of the top bar: the icon and the bars get the stored record, the level its text, the
// piggy bank its share of the maximum.
TEST_F(PlayerStoresTest, TopBarWidgetsAreFilledFromTheStoredRecord) {
    // The double starts out clickable, so the opposite value is set here to reveal a refresh that
    // passes a fixed true.
    topBar->icon->canClick = false;
    const struct {
        const char* saved;
        const char* maximum;
        float fill;
    } cases[] = {{"50", "200", 0.25f}, {"10", "0", 0}, {"10", "-5", 0}, {"lots", "100", 0}, {"30", "not a number", 0}};
    // The fill is saved / maximum, 50 / 200 = 0.25. A maximum of 0 or below gives 0 instead of a
    // division, and so does text that is no number on either side.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.saved) + " of " + c.maximum);
        auto record = Fetch(std::string(R"({"success":"true","currentLevelNumber":"17","playerPiggyBankAmt":")") + c.saved +
                            R"(","maxPiggyBankAmt":")" + c.maximum + R"("})");
        EXPECT_FLOAT_EQ(topBar->piggyFill, c.fill);
        EXPECT_FLOAT_EQ(topBar->piggy->fillAmount(), c.fill);
        // Compares pointers, so a copy with equal contents would fail. `record` also keeps the
        // object alive for the raw pointers that the two bars hold.
        EXPECT_EQ(topBar->icon->shown, record);
        EXPECT_EQ(topBar->icon->mode, PlayerIconWidget::IconMode::IconOnly);
        EXPECT_FALSE(topBar->icon->canClick) << "the icon keeps its click setting";
        EXPECT_EQ(topBar->lvBar->initedWith, record.get());
        EXPECT_EQ(topBar->vipBar->initedWith, record.get());
        EXPECT_EQ(topBar->level->counted, "17");
        EXPECT_FALSE(topBar->level->money);
    }
    // Sets the level text directly, with no new record fetched: 17 becomes 18.
    uiMgr->_uiViewHandler->CustomUpdateUIOverlayLobbyLvText(18);
    EXPECT_EQ(topBar->level->counted, "18");
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
