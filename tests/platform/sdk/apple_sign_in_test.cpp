#include <gtest/gtest.h>

#include "platform/engine/console.h"
#include "tests/platform/sdk/sdk_harness.h"

using namespace quill::sdk;
using sdk_test::Harness;

namespace {

// The result arrives during a frame step, not inside Login. If none came, the check fails and a
// default result is returned, so callers never read an empty optional.
AppleSignInResult SignIn(Harness& h) {
    std::optional<AppleSignInResult> result;
    h.sdk->apple().Login([&](const AppleSignInResult& r) { result = r; });
    h.Step();
    EXPECT_TRUE(result.has_value());
    return result.value_or(AppleSignInResult{});
}

TEST(AppleSignInStandIn, SignsInAsScriptedThenAsTheTestUser) {
    // Capturing starts before the first sign-in. Both the scripted and the default token contain
    // "identity-token", so the one search at the end covers both.
    quill::engine::ConsoleCapture console;
    Harness h;
    h.sdk->apple().ScriptLogin(Answer<AppleUserInfo>::Cancel());
    h.sdk->apple().ScriptLogin(Answer<AppleUserInfo>::Fail("authorization failed"));
    h.sdk->apple().ScriptLogin(Answer<AppleUserInfo>::Succeed({"000777.other", "Other", "other-identity-token"}));

    AppleSignInResult cancelled = SignIn(h);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.error.empty()) << "a cancel is an error to the game";
    EXPECT_EQ(SignIn(h).error, "authorization failed");
    EXPECT_EQ(SignIn(h).userInfo.userId, "000777.other");

    AppleSignInResult byDefault = SignIn(h);
    EXPECT_TRUE(byDefault.error.empty());
    EXPECT_EQ(byDefault.userInfo.displayName, "Apple Tester");
    EXPECT_EQ(byDefault.userInfo.identityToken, "apple-identity-token-standin");
    EXPECT_EQ(h.sdk->apple().Count("Login"), 4u);
    EXPECT_FALSE(console.Contains("identity-token"));
}

}  // namespace
