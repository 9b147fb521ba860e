#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/facebook_sdk.h"
#include "platform/sdk/scripted_answer.h"
#include "platform/sdk/stand_in.h"

namespace quill::sdk {

struct FacebookStandInSettings {
    // The user a login signs in as by default (the stand-in server's seeded user).
    FacebookAccessToken testUser{"90000001", "fb-token-fiona", {}};
    // The friends the player picks in an app request that names no recipients.
    std::vector<std::string> friendsToInvite{"90000002", "90000003"};
    // Frames a dialog covers the game; its result arrives in the last of them.
    int dialogFrames = 2;
};

// The Facebook SDK played locally. By default initialisation succeeds, a login signs in as the
// test user with the permissions asked for, an app request goes to `friendsToInvite` and a share
// succeeds; tests script other answers for the next calls. Calls before initialisation fail (in a
// later frame, like every result) instead of being ignored, so no caller waits forever.
class LocalFacebookSdk final : public FacebookSdk, public StandIn {
public:
    explicit LocalFacebookSdk(DeliveryQueue& deliveries, FacebookStandInSettings settings = {});

    bool IsInitialized() const override { return _initialized; }
    void Init(engine::Callback<> onInitComplete, engine::Callback<bool> onVisibilityChanged) override;
    void ActivateApp() override;
    bool IsLoggedIn() const override { return _token.has_value(); }
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  engine::Callback<const FacebookLoginResult&> onResult) override;
    std::optional<FacebookAccessToken> CurrentAccessToken() const override { return _token; }
    void GraphGet(std::string path, engine::Callback<const FacebookGraphResult&> onResult) override;
    void AppRequest(FacebookAppRequest request, engine::Callback<const FacebookAppRequestResult&> onResult) override;
    void ShareLink(FacebookShareLink link, engine::Callback<const FacebookShareResult&> onResult) override;
    void LogOut() override;

    // --- scripting
    void ScriptInit(Answer<NoData> answer) { _initAnswers.Push(std::move(answer)); }
    void ScriptLogin(Answer<FacebookAccessToken> answer) { _loginAnswers.Push(std::move(answer)); }
    // Succeed carries the reply's JSON text; Fail an error text.
    void ScriptGraph(Answer<std::string> answer) { _graphAnswers.Push(std::move(answer)); }
    // Succeed carries the friends the player picks.
    void ScriptAppRequest(Answer<std::vector<std::string>> answer) { _appRequestAnswers.Push(std::move(answer)); }
    void ScriptShare(Answer<NoData> answer) { _shareAnswers.Push(std::move(answer)); }
    // A player who is (or is not) still logged in from an earlier run.
    void SetLoggedIn(std::optional<FacebookAccessToken> token) { _token = std::move(token); }
    bool dialogOpen() const { return _openDialogs > 0; }

private:
    // Shows a dialog (the game is hidden), then closes it in the last dialog frame: the game is
    // shown again and `finish` delivers the result.
    void RunDialog(std::function<void()> finish);
    void SetGameShown(bool shown);
    // Delivers a failed result in the next frame when the SDK is not initialised; true when it did.
    template <class Result>
    bool RefuseUninitialised(const engine::Callback<const Result&>& onResult);
    std::string NextId();

    FacebookStandInSettings _settings;
    bool _initialized = false;
    std::optional<FacebookAccessToken> _token;
    engine::Callback<bool> _onVisibilityChanged;
    int _openDialogs = 0;
    uint64_t _idCounter = 0;

    AnswerScript<NoData> _initAnswers;
    AnswerScript<FacebookAccessToken> _loginAnswers;
    AnswerScript<std::string> _graphAnswers;
    AnswerScript<std::vector<std::string>> _appRequestAnswers;
    AnswerScript<NoData> _shareAnswers;
};

}  // namespace quill::sdk
