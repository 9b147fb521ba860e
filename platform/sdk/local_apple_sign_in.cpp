/*
 * Turns the next scripted answer, or a success with the test user, into a sign-in result and hands
 * it over through the delivery queue, not inside Login.
 */
#include "platform/sdk/local_apple_sign_in.h"

namespace quill::sdk {

LocalAppleSignIn::LocalAppleSignIn(DeliveryQueue& deliveries, AppleStandInSettings settings)
    : StandIn(deliveries, "Apple sign-in"), _settings(std::move(settings)) {}

void LocalAppleSignIn::Login(engine::Callback<const AppleSignInResult&> onResult) {
    Record("Login");
    auto answer = _answers.Next().value_or(Answer<AppleUserInfo>::Succeed(_settings.testUser));
    AppleSignInResult result;
    switch (answer.kind) {
        case AnswerKind::Succeed: result.userInfo = answer.data; break;
        case AnswerKind::Cancel:
            // A cancel sets an error text too, so callers must test cancelled first to tell it
            // from a failure.
            result.cancelled = true;
            result.error = "The user canceled the authorization attempt.";
            break;
        case AnswerKind::Fail: result.error = answer.error.empty() ? "error" : answer.error; break;
    }
    Deliver([onResult, result] { onResult(result); });
}

}  // namespace quill::sdk
