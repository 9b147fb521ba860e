#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server/records/game_config_reply.h"
#include "server/state/game_mgr.h"
#include "server/state/game_mgr_game_config_handler.h"
#include "tests/server/session/session_fixture.h"

namespace Quillamor::Session::Testing {
namespace {

// The session managers beside the game config, whose store link the share names.
class FacebookSharingTest : public SessionTest {
protected:
    Quillamor::Mgrs::GameMgr_GameConfigHandler* config = nullptr;

    void SetUp() override {
        SessionTest::SetUp();
        auto* game = world.CreateObject("GameMgr");
        config = game->AddComponent<Quillamor::Mgrs::GameMgr_GameConfigHandler>();
        game->AddComponent<Quillamor::Mgrs::GameMgr>()->_gameConfigerHandler = config;
        ASSERT_TRUE(StepUntil([&] { return facebookSdk().IsInitialized(); })) << log.Text();
        facebookSdk().ClearCalls();
    }
    void SetStoreLink(std::string link) {
        config->_gameConfigInfo = std::make_shared<Quillamor::API::GameConfigReply::ResponseData>();
        config->_gameConfigInfo->androidAppUpdateURL = std::move(link);
    }
    std::vector<quill::sdk::SdkCall> Shares() const {
        std::vector<quill::sdk::SdkCall> shares;
        for (const auto& call : sdk->facebook().Calls())
            if (call.name == "ShareLink") shares.push_back(call);
        return shares;
    }
};

// Called by name, the store link goes to the SDK's share dialog with the share's own title and
// description, and the dialog's end is logged.
TEST_F(FacebookSharingTest, TheStoreLinkIsSharedWithItsTitleAndDescription) {
    SetStoreLink("https://play.example.test/store/apps/details?id=quill.slots");
    ASSERT_TRUE(facebook->_fbSharingHandler->gameObject()->SendMessage("FacebookShare"));  // as a control calls it
    const auto shares = Shares();
    ASSERT_EQ(shares.size(), 1u) << log.Text();
    EXPECT_EQ(shares[0].parameters["contentUrl"], "https://play.example.test/store/apps/details?id=quill.slots");
    EXPECT_EQ(shares[0].parameters["title"], "Share Title");
    EXPECT_EQ(shares[0].parameters["description"], "redirect to someware");
    EXPECT_TRUE(StepUntil([&] { return log.Contains("Shared: "); })) << log.Text();
}

// A cancelled or failed dialog changes nothing and is logged as such.
TEST_F(FacebookSharingTest, ACancelledOrFailedShareIsLogged) {
    SetStoreLink("https://play.example.test/store");
    facebookSdk().ScriptShare(quill::sdk::Answer<quill::sdk::NoData>::Cancel());
    facebookSdk().ScriptShare(quill::sdk::Answer<quill::sdk::NoData>::Fail("no network"));
    facebook->_fbSharingHandler->FacebookShare();
    facebook->_fbSharingHandler->FacebookShare();
    EXPECT_TRUE(StepUntil([&] { return log.Contains("Share cancelled") && log.Contains("Share failed: no network"); })) << log.Text();
    EXPECT_EQ(Shares().size(), 2u);
}

// Only an https link leaves the game: another, or none before the game config, is logged and
// nothing is shared.
TEST_F(FacebookSharingTest, OnlyAnHttpsLinkIsShared) {
    for (const char* link : {"http://play.example.test/store", "javascript:alert(1)", "intent://store#Intent;end", "https://", ""}) {
        SCOPED_TRACE(link);
        log.Clear();
        SetStoreLink(link);
        facebook->_fbSharingHandler->FacebookShare();
        Step(5);
        EXPECT_TRUE(Shares().empty());
        EXPECT_TRUE(log.Contains("The store link is not an https address, so it is not shared")) << log.Text();
    }
    config->_gameConfigInfo.reset();
    facebook->_fbSharingHandler->FacebookShare();
    EXPECT_TRUE(Shares().empty());
}

}  // namespace
}  // namespace Quillamor::Session::Testing
