#include <gtest/gtest.h>

#include "server/session/identity_sdks.h"
#include "server/session/session_objects.h"
#include "tests/features/profile/profile_popup_fixture.h"

namespace Quillamor::Profile::Testing {
namespace {

// The profile scene with the session's managers over the Facebook stand-in.
class FacebookBindTest : public ProfilePopupTest {
protected:
    void SetUp() override {
        ProfilePopupTest::SetUp();
        IdentitySdks::Of(world).Use(&sdk->facebook());
        Quillamor::Mgrs::BuildSessionMgrs(world);
        ASSERT_TRUE(StepUntil([&] { return sdk->facebook().IsInitialized(); })) << log.Text();
        OpenPopup(Tab::PageOne);
    }
    void TearDown() override {
        IdentitySdks::Of(world).Clear();
        ProfilePopupTest::TearDown();
    }
};

TEST_F(FacebookBindTest, AFailedBindGivesItsButtonBack) {
    server.ClearRequests();
    sdk->facebook().ScriptLogin(quill::sdk::Answer<quill::sdk::FacebookAccessToken>::Cancel());
    auto& bind = *ProfileTab()._fbBindAccBtn.Get();
    ASSERT_TRUE(Tap(bind));
    EXPECT_FALSE(bind.interactable) << "locked while the sign-in runs";
    ASSERT_TRUE(StepUntil([&] { return bind.interactable; }, 120)) << log.Text();
    EXPECT_EQ(Sent(kUpdatePath, "PUT"), 0u);
}

// The bind warning's confirm closes it and starts the login screen's Facebook login.
TEST_F(FacebookBindTest, TheBindWarningsConfirmClosesItAndStartsTheFacebookLogin) {
    sdk->facebook().ScriptLogin(quill::sdk::Answer<quill::sdk::FacebookAccessToken>::Cancel());
    quill::engine::Ref<Quillamor::UIs::UIPopupFBBindFailWarning> warning = OpenBindWarning("Log in to the other account?");
    ASSERT_TRUE(warning) << log.Text();
    ASSERT_TRUE(Tap(*warning->gameObject()->Find("Window/Confirm")->GetComponent<quill::ui::Button>()));
    ASSERT_TRUE(StepUntil([&] { return sdk->facebook().dialogOpen(); }, 120)) << log.Text();
    EXPECT_FALSE(warning);
}

}  // namespace
}  // namespace Quillamor::Profile::Testing
