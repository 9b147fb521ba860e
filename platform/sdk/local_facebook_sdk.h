#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/net/http_client.h"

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
    // The Graph stand-in, e.g. "https://127.0.0.1:8443/graph", and the CA that verifies it. With
    // a Graph host, Graph requests, the check of a login's token and the friends an app request
    // goes to are asked of it; without one, Graph requests answer only what is scripted.
    std::string graphBaseUrl;
    std::string caFile;
};

// The Facebook SDK played locally. By default initialisation succeeds, a login signs in as the
// test user with the permissions asked for, an app request goes to the user's friends and a share
// succeeds; tests script other answers for the next calls. Calls before initialisation fail (in a
// later frame, like every result) instead of being ignored, so no caller waits forever.
// `graphHttp` (may be null without a Graph host) carries the Graph requests; it must be stepped in
// the Deliveries phase and outlive this.
class LocalFacebookSdk final : public FacebookSdk, public StandIn {
public:
    LocalFacebookSdk(DeliveryQueue& deliveries, FacebookStandInSettings settings = {}, net::HttpClient* graphHttp = nullptr);
    ~LocalFacebookSdk();

    bool IsInitialized() const override { return _initialized; }
    void Init(engine::Callback<> onInitComplete, engine::Callback<bool> onVisibilityChanged) override;
    void ActivateApp() override;
    bool IsLoggedIn() const override { return _token.has_value(); }
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  engine::Callback<const FacebookLoginResult*> onResult) override;
    std::optional<FacebookAccessToken> CurrentAccessToken() const override { return _token; }
    void GraphGet(std::string path, engine::Callback<const FacebookGraphResult&> onResult) override;
    void AppRequest(FacebookAppRequest request, engine::Callback<const FacebookAppRequestResult&> onResult) override;
    void ShareLink(FacebookShareLink link, engine::Callback<const FacebookShareResult&> onResult) override;
    void LogOut() override;

    // --- scripting
    void ScriptInit(Answer<NoData> answer) { _initAnswers.Push(std::move(answer)); }
    void ScriptLogin(Answer<FacebookAccessToken> answer) { _loginAnswers.Push(std::move(answer)); }
    // The next login's result handed over as it is, before the scripted answers: a result with
    // nothing in it, or none at all (nullopt). A token it carries signs the player in.
    void ScriptLoginResult(std::optional<FacebookLoginResult> result) { _loginResults.push_back(std::move(result)); }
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
    template <class Arg>
    bool RefuseUninitialised(const engine::Callback<Arg>& onResult);
    std::string NextId();
    bool HasGraph() const { return _graphHttp != nullptr && !_settings.graphBaseUrl.empty(); }
    // GET from the Graph host with `token` in the Authorization header; `done` runs with the result
    // in the Deliveries phase of a later frame.
    void SendGraph(const std::string& path, const std::string& token, std::function<void(FacebookGraphResult)> done);
    // Ends a login once its dialog closed: the token is checked with the Graph when there is one.
    void FinishLogin(FacebookLoginResult result, engine::Callback<const FacebookLoginResult*> onResult);
    void FinishAppRequest(Answer<std::vector<std::string>> answer, engine::Callback<const FacebookAppRequestResult&> onResult);

    FacebookStandInSettings _settings;
    bool _initialized = false;
    std::optional<FacebookAccessToken> _token;
    engine::Callback<bool> _onVisibilityChanged;
    int _openDialogs = 0;
    uint64_t _idCounter = 0;
    net::HttpClient* _graphHttp;
    std::set<net::HttpRequestId> _graphRequests;  // pending, cancelled when this goes

    AnswerScript<NoData> _initAnswers;
    AnswerScript<FacebookAccessToken> _loginAnswers;
    std::deque<std::optional<FacebookLoginResult>> _loginResults;
    AnswerScript<std::string> _graphAnswers;
    AnswerScript<std::vector<std::string>> _appRequestAnswers;
    AnswerScript<NoData> _shareAnswers;
};

}  // namespace quill::sdk
