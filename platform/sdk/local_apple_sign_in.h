#pragma once

#include "platform/sdk/apple_sign_in.h"
#include "platform/sdk/scripted_answer.h"
#include "platform/sdk/stand_in.h"

namespace quill::sdk {

struct AppleStandInSettings {
    AppleUserInfo testUser{"001234.standin.apple.user", "Apple Tester", "apple-identity-token-standin"};
};

// Sign in with Apple played locally: by default the sign-in succeeds as the test user; tests
// script a cancel, an error or another user for the next sign-ins.
class LocalAppleSignIn final : public AppleSignIn, public StandIn {
public:
    explicit LocalAppleSignIn(DeliveryQueue& deliveries, AppleStandInSettings settings = {});

    void Login(engine::Callback<const AppleSignInResult&> onResult) override;

    void ScriptLogin(Answer<AppleUserInfo> answer) { _answers.Push(std::move(answer)); }

private:
    AppleStandInSettings _settings;
    AnswerScript<AppleUserInfo> _answers;
};

}  // namespace quill::sdk
