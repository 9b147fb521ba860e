#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/inbox/event_ui_popup_mail_box_gift_collect_btn.h"
#include "features/inbox/event_ui_popup_mail_box_switch_tab_btn.h"
#include "features/inbox/ui_popup_mail_box.h"
#include "features/inbox/ui_popup_mail_box_gift_prefab.h"
#include "features/inbox/ui_popup_mail_box_gift_tab_handler.h"
#include "features/inbox/ui_popup_mail_box_mesage_prefab.h"
#include "features/inbox/ui_popup_mail_box_message_tab_handler.h"
#include "platform/engine/game_object.h"
#include "platform/ui/tap.h"
#include "server/requests/player/api_get_player_info.h"
#include "tests/features/inbox/inbox_scene.h"
#include "tests/support/stand_in_server.h"

namespace Quillamor::Testing {
namespace {

using quill::test::Fault;
using quill::test::FaultKind;
using Quillamor::UIs::UIPopupMailBox;
using Quillamor::UIs::UIPopupMailBox_GiftPrefab;
using PopUpUIType = Quillamor::Mgrs::PopUpUIType;
using GiftRow = quill::engine::Ref<UIPopupMailBox_GiftPrefab>;

constexpr const char* kInboxPath = "slot/api/player/inbox/";
constexpr const char* kPlayerInfoPath = "slot/api/player/";

std::string RedeemPath(const std::string& giftId) { return "slot/api/player/gift/" + giftId + "/redeem/"; }

// An inbox reply listing the seeded gifts of these ids.
std::string InboxWith(const std::vector<std::string>& giftIds) {
    std::string gifts;
    for (const std::string& id : giftIds)
        gifts += std::string(gifts.empty() ? "" : ",") + R"({"playerGiftId":")" + id + R"(","days":"2","detail":"10,000 coins","content":"gift )" +
                 id + R"("})";
    return R"({"success":"true","giftInbox":[)" + gifts + R"(],"inbox":[]})";
}

// The seed: messages "Welcome to Quillamor" (1 day) and "Maintenance on Monday" (6 days); gifts
// i-1 to i-5, i-1 "A gift for you" with 3 days left, i-5 naming a player with markup.
class MailBoxPopupTest : public InboxSceneTest {
protected:
    UIPopupMailBox* popup = nullptr;

    void OpenMailBox(CB closed = {}) {
        popup = Open<UIPopupMailBox>(PopUpUIType::MailBox, std::move(closed));
        ASSERT_NE(popup, nullptr) << log.Text();
        Step(5);  // the switch buttons take taps from their first frame
    }
    const std::vector<GiftRow>& Pool() { return popup->giftTabHandler->InstancePool(); }
    bool TapGiftTab() {
        return Tap(*popup->gameObject()->Find("Window/TabButtons/Gift")->GetComponent<Quillamor::Events::EventUIPopupMailBoxSwitchTabBtn>());
    }
    bool PanelShown(const char* tab) { return popup->gameObject()->Find(std::string("Window/Tabs/") + tab)->activeSelf(); }
    // Taps the first gift's collect and waits until its queue has run.
    void Collect() {
        ASSERT_FALSE(Pool().empty());
        ASSERT_TRUE(Tap(*Pool()[0]->_collectBtn.Get()));
        ASSERT_TRUE(FlowsDone());
        Step(2);
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const GiftRow& row : Pool()) texts.push_back(row->_messageTxt->text);
        return texts;
    }
};

TEST_F(MailBoxPopupTest, MessagesAndGiftsShowAsTheServerWroteThemOnTheMessageTabFirst) {
    OpenMailBox();
    EXPECT_TRUE(PanelShown("Message"));
    EXPECT_FALSE(PanelShown("Gift"));
    std::vector<std::string> messages;
    for (auto* row : popup->_messageTabHandler->_prefabParent->children()) {
        auto* message = row->GetComponent<Quillamor::UIs::UIPopupMailBox_MesagePrefab>();
        messages.push_back(message->_messageTxt->text + " " + message->_dayTxt->text);
        EXPECT_FALSE(message->_messageTxt->richText);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"Welcome to Quillamor 1DAYS", "Maintenance on Monday 6DAYS"}));

    ASSERT_EQ(Pool().size(), 5u);
    EXPECT_EQ(Pool()[0]->_messageTxt->text, "A gift for you");
    EXPECT_EQ(Pool()[0]->_dayTxt->text, "3DAYS");
    EXPECT_EQ(Pool()[0]->_rewardTxt->text, "From the team");
    // Another player's name is shown as written, its markup not read.
    EXPECT_EQ(Pool()[4]->_messageTxt->text, "A gift from <b>Fiona</b>");
    for (const GiftRow& row : Pool()) {
        EXPECT_FALSE(row->_messageTxt->richText);
        EXPECT_FALSE(row->_rewardTxt->richText);
        EXPECT_TRUE(row->_collectBtn->gameObject()->GetComponent<quill::ui::Button>()->interactable);
    }
    ASSERT_TRUE(TapGiftTab());
    EXPECT_FALSE(PanelShown("Message"));
    EXPECT_TRUE(PanelShown("Gift"));
}

// The collected gift leaves the server's inbox; the list shows what the server has left, in the
// rows it had.
TEST_F(MailBoxPopupTest, ACollectShrinksTheGiftListToWhatTheServerHasLeft) {
    OpenMailBox();
    ASSERT_TRUE(TapGiftTab());
    const std::vector<GiftRow> before = Pool();
    quill::ui::Button* collect = before[0]->_collectBtn->gameObject()->GetComponent<quill::ui::Button>();
    ASSERT_TRUE(Tap(*collect));
    EXPECT_FALSE(collect->interactable);
    EXPECT_FALSE(quill::ui::Tap(*collect));
    ASSERT_TRUE(FlowsDone());
    Step(2);
    EXPECT_EQ(Requests(RedeemPath("i-1")).size(), 1u);
    EXPECT_EQ(SentOf({RedeemPath("i-1"), kPlayerInfoPath, kInboxPath}),
              (std::vector<std::string>{RedeemPath("i-1"), kPlayerInfoPath, kInboxPath}));
    ASSERT_EQ(Pool().size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Pool()[i].Get(), before[i].Get());
    EXPECT_FALSE(before[4]);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Thanks for playing", "Weekend bonus", "Level 7 reached", "A gift from <b>Fiona</b>"}));
    EXPECT_TRUE(collect->interactable);  // the row shows the next gift
}

// 5 -> 2 keeps rows 0 and 1 and destroys 2 to 4; 2 -> 5 keeps both and makes three; -> 0
// destroys all.
TEST_F(MailBoxPopupTest, RefreshedListsReuseTheRowsCreateTheMissingAndDestroyTheRest) {
    OpenMailBox();
    ASSERT_TRUE(TapGiftTab());
    struct Case {
        std::vector<std::string> left;  // the inbox reply after the collect of the first gift
        size_t kept;                    // rows of the pool before that are still there
    };
    const Case cases[] = {{{"i-2", "i-3"}, 2}, {{"i-3", "i-4", "i-5", "x-1", "x-2"}, 2}, {{}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left.size());
        server.InjectFault(Fault{.kind = FaultKind::Body, .path = "/tomcat/" + std::string(kInboxPath), .body = InboxWith(c.left)});
        const std::vector<GiftRow> before = Pool();
        Collect();
        ASSERT_EQ(Pool().size(), c.left.size());
        for (size_t i = 0; i < c.kept; ++i) EXPECT_EQ(Pool()[i].Get(), before[i].Get()) << i;
        for (size_t i = c.kept; i < before.size(); ++i) EXPECT_FALSE(before[i]) << i;
        for (size_t i = 0; i < c.left.size(); ++i) {
            EXPECT_EQ(Pool()[i]->_messageTxt->text, "gift " + c.left[i]);
            EXPECT_EQ(Pool()[i]->gameObject()->parent(), popup->giftTabHandler->_prefabParent.Get());
            EXPECT_TRUE(Pool()[i]->gameObject()->activeSelf());
        }
    }
    EXPECT_TRUE(popup->giftTabHandler->_prefabParent->children().empty());
}

// A collect whose request is lost leaves the list as it was; the button takes the next tap,
// which collects.
TEST_F(MailBoxPopupTest, ACollectThatFailsMakesTheButtonUsableAgain) {
    OpenMailBox();
    ASSERT_TRUE(TapGiftTab());
    // Dropped however often the HTTP layer sends it again on a fresh connection.
    server.InjectFault(Fault{.kind = FaultKind::Drop, .path = "/tomcat/" + RedeemPath("i-1"), .times = 0});
    Collect();
    EXPECT_TRUE(Requests(kInboxPath).empty());
    ASSERT_EQ(Pool().size(), 5u);
    EXPECT_TRUE(Pool()[0]->_collectBtn->gameObject()->GetComponent<quill::ui::Button>()->interactable);
    server.ClearFaults();
    Collect();
    EXPECT_EQ(Requests(kInboxPath).size(), 1u);
    EXPECT_EQ(Pool().size(), 4u);
}

// The player-info request is prepared after the caller's close callback has run, and only once.
TEST_F(MailBoxPopupTest, ClosingSendsExactlyOnePlayerInfoRequestAfterTheCallersCallback) {
    auto liveCalls = [this] { return world.FindObjectsOfType<Quillamor::API::APIGetPlayerInfo>().size(); };
    size_t atCallback = 0;
    OpenMailBox([&] {
        atCallback = liveCalls();
        journal.push_back("closed");
    });
    const size_t idle = liveCalls();
    ASSERT_TRUE(Tap(*popup->_confirmButtons[0].Get()));
    EXPECT_EQ(atCallback, idle);
    EXPECT_EQ(liveCalls(), idle + 1);
    ASSERT_TRUE(StepUntil([&] { return !Requests(kPlayerInfoPath).empty(); }));
    Step(120);
    EXPECT_EQ(Requests(kPlayerInfoPath).size(), 1u);
    EXPECT_EQ(journal, (std::vector<std::string>{"closed"}));
}

}  // namespace
}  // namespace Quillamor::Testing
