#include "platform/sdk/local_facebook_sdk.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "platform/data/json.h"
#include "platform/net/url.h"
#include "platform/sdk/graph_path.h"

namespace quill::sdk {
namespace {

using nlohmann::json;

template <class Result>
Result Failed(std::string error) {
    Result result;
    result.error = std::move(error);
    return result;
}

// The result a scripted answer stands for; `succeed` fills in the success.
template <class Result, class T, class Fill>
Result ResultOf(const Answer<T>& answer, Fill succeed) {
    Result result;
    switch (answer.kind) {
        case AnswerKind::Fail:
            // The text must not stay empty, because an empty error reads as "no failure", for
            // instance in DescribeForLog.
            result.error = answer.error.empty() ? "error" : answer.error;
            break;
        case AnswerKind::Cancel:
            result.cancelled = true;
            result.rawResult = R"({"cancelled":true})";
            break;
        case AnswerKind::Succeed:
            succeed(result, answer.data);
            break;
    }
    return result;
}

json LoginRawResult(const FacebookAccessToken& token) {
    return {{"access_token", token.tokenString},
            {"user_id", token.userId},
            {"granted_permissions", token.permissions},
            {"declined_permissions", json::array()}};
}

FacebookGraphResult GraphResultOf(const net::HttpReply& reply) {
    FacebookGraphResult result;
    if (!reply.TransportOk()) {
        result.error = "The Graph could not be reached: " + reply.transportErrorText;
        return result;
    }
    result.rawResult = reply.body;
    if (reply.status >= 200 && reply.status < 300) return result;
    const auto parsed = data::ParseJson(reply.body);
    const json& body = *parsed;
    bool hasMessage = body.is_object() && body.contains("error") && body["error"].is_object() &&
                      body["error"].contains("message") && body["error"]["message"].is_string();
    result.error = hasMessage ? body["error"]["message"].get<std::string>() : "HTTP status " + std::to_string(reply.status);
    return result;
}

// The candidates an app request may go to, without the excluded ones and within its maximum.
std::vector<std::string> Pick(const FacebookAppRequest& request, std::vector<std::string> candidates) {
    // Exclusion comes before the limit, so an excluded id uses up no place: from 90000002 and
    // 90000003, excluding the first with a maximum of 1 still leaves 90000003.
    std::erase_if(candidates, [&](const std::string& id) {
        return std::find(request.excludeIds.begin(), request.excludeIds.end(), id) != request.excludeIds.end();
    });
    // A negative maximum is treated as no limit, which also keeps it from turning into a huge
    // size_t; 0 leaves nobody.
    if (request.maxRecipients && *request.maxRecipients >= 0 && candidates.size() > size_t(*request.maxRecipients))
        candidates.resize(size_t(*request.maxRecipients));
    return candidates;
}

std::vector<std::string> FriendIds(const std::string& friendList) {
    std::vector<std::string> ids;
    const auto parsed = data::ParseJson(friendList);
    const json& body = *parsed;
    if (!body.is_object() || !body.contains("data") || !body["data"].is_array()) return ids;
    for (const json& entry : body["data"])
        if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) ids.push_back(entry["id"]);
    return ids;
}

}  // namespace

LocalFacebookSdk::LocalFacebookSdk(DeliveryQueue& deliveries, FacebookStandInSettings settings, net::HttpClient* graphHttp)
    : StandIn(deliveries, "Facebook"), _settings(std::move(settings)), _graphHttp(graphHttp) {}

LocalFacebookSdk::~LocalFacebookSdk() {
    // The pending reply handlers capture this, so they must not run once the object is gone. The
    // client is not null here when ids exist, because requests are sent only if HasGraph is true.
    for (net::HttpRequestId id : _graphRequests) _graphHttp->Cancel(id);
}

void LocalFacebookSdk::SendGraph(const std::string& path, const std::string& token, std::function<void(FacebookGraphResult)> done) {
    std::string url = net::JoinUrl(_settings.graphBaseUrl, path);
    // Checks the joined URL as a last barrier for every caller, whether or not its path went
    // through GraphPathProblem.
    if (!net::StaysOnHost(url, _settings.graphBaseUrl)) {
        Warn("a Graph request would leave the Graph host; not sent");
        Deliver([done] { done(Failed<FacebookGraphResult>("The Graph path leaves the Graph host")); });
        return;
    }
    // The token goes in a header, not the query, so that it stays out of URLs and their logs.
    auto request = net::HttpRequest::Get(net::Url(url));
    if (!token.empty()) request.WithHeader("Authorization", "Bearer " + token);
    // The handler needs the request's id, but Send returns it only after the handler has been
    // made; both therefore share this box. The reply must come after Send has returned, or the
    // erase would run before the insert.
    auto id = std::make_shared<net::HttpRequestId>(0);
    *id = _graphHttp->Send(std::move(request), [this, id, done](net::HttpReply reply) {
        // Removed before done runs, so a finished request is no longer among those the destructor
        // cancels.
        _graphRequests.erase(*id);
        done(GraphResultOf(reply));
    });
    _graphRequests.insert(*id);
}

template <class Arg>
bool LocalFacebookSdk::RefuseUninitialised(const engine::Callback<Arg>& onResult) {
    if (_initialized) return false;
    Warn("called before the SDK was initialised");
    Deliver([onResult] {
        using Result = std::remove_cvref_t<std::remove_pointer_t<Arg>>;
        const auto refused = Failed<Result>("The Facebook SDK is not initialised");
        if constexpr (std::is_pointer_v<Arg>) onResult(&refused);
        else onResult(refused);
    });
    return true;
}

// The counter is raised before use: the first id is 7100000000000001. App requests and shares draw
// from the same sequence.
std::string LocalFacebookSdk::NextId() { return std::to_string(7'100'000'000'000'000 + ++_idCounter); }

void LocalFacebookSdk::Init(engine::Callback<> onInitComplete, engine::Callback<bool> onVisibilityChanged) {
    Record("Init");
    _onVisibilityChanged = std::move(onVisibilityChanged);
    // Anything but Succeed, a cancel included, counts as a failed initialisation.
    bool succeeds = _initAnswers.Next().value_or(Answer<NoData>::Succeed({})).kind == AnswerKind::Succeed;
    Deliver([this, succeeds, onInitComplete] {
        // Once true it stays true, even if a later Init is scripted to fail. It is set before the
        // callback, which may ask IsInitialized.
        _initialized = _initialized || succeeds;
        onInitComplete();
    });
}

void LocalFacebookSdk::ActivateApp() {
    Record("ActivateApp");
    if (!_initialized) Warn("ActivateApp before the SDK was initialised");
}

void LocalFacebookSdk::SetGameShown(bool shown) { _onVisibilityChanged(shown); }

void LocalFacebookSdk::RunDialog(std::function<void()> finish) {
    // Counted at once, so dialogOpen is true before the game has been told it is hidden. A counter
    // rather than a flag lets dialogs overlap.
    ++_openDialogs;
    Deliver([this] { SetGameShown(false); });
    Deliver(
        [this, finish = std::move(finish)] {
            // The dialog counts as closed and the game as shown before finish runs, so the result
            // callback sees the game back in front and may open another dialog. The maximum below
            // keeps the delay at one frame or more when the setting is 0 or negative.
            --_openDialogs;
            SetGameShown(true);
            finish();
        },
        std::max(_settings.dialogFrames, 1));
}

void LocalFacebookSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                engine::Callback<const FacebookLoginResult*> onResult) {
    Record("LogInWithReadPermissions", {{"permissions", permissions}});
    if (RefuseUninitialised(onResult)) return;
    if (!_loginResults.empty()) {
        auto result = std::move(_loginResults.front());
        _loginResults.pop_front();
        return RunDialog([this, result, onResult] {
            if (result && result->accessToken) _token = result->accessToken;
            onResult(result ? &*result : nullptr);
        });
    }
    FacebookAccessToken asked{_settings.testUser.userId, _settings.testUser.tokenString, permissions};
    auto answer = _loginAnswers.Next().value_or(Answer<FacebookAccessToken>::Succeed(asked));
    RunDialog([this, answer, onResult] {
        FinishLogin(ResultOf<FacebookLoginResult>(answer,
                                                  [](FacebookLoginResult& r, const FacebookAccessToken& token) {
                                                      r.accessToken = token;
                                                      r.rawResult = LoginRawResult(token).dump();
                                                  }),
                    onResult);
    });
}

void LocalFacebookSdk::FinishLogin(FacebookLoginResult result, engine::Callback<const FacebookLoginResult*> onResult) {
    if (!result.accessToken || !HasGraph()) {
        if (result.accessToken) _token = result.accessToken;
        return onResult(&result);
    }
    // The Graph host knows which user the token belongs to, or refuses it.
    SendGraph("/me?fields=id,name", result.accessToken->tokenString, [this, result, onResult](FacebookGraphResult me) mutable {
        const auto parsed = data::ParseJson(me.rawResult);
        const json& body = *parsed;
        bool hasId = body.is_object() && body.contains("id") && body["id"].is_string();
        if (me.error.empty() && hasId) {
            result.accessToken->userId = body["id"];
            result.rawResult = LoginRawResult(*result.accessToken).dump();
            _token = result.accessToken;
            return onResult(&result);
        }
        const auto refused = Failed<FacebookLoginResult>("The Graph refused the access token: " + (me.error.empty() ? "no user id" : me.error));
        onResult(&refused);
    });
}

void LocalFacebookSdk::GraphGet(std::string path, engine::Callback<const FacebookGraphResult&> onResult) {
    Record("GraphGet", {{"path", path}});
    if (RefuseUninitialised(onResult)) return;
    // A refused path returns before the script is read, so it uses up no scripted reply.
    if (auto problem = GraphPathProblem(path); !problem.empty()) {
        Warn("GraphGet refused a path: " + problem);
        Deliver([onResult, problem] { onResult(Failed<FacebookGraphResult>(problem)); });
        return;
    }
    auto scripted = _graphAnswers.Next();
    // A scripted reply wins over the Graph host. Without a login the token is empty and the
    // request goes out with no Authorization header.
    if (!scripted && HasGraph()) return SendGraph(path, _token ? _token->tokenString : "", [onResult](FacebookGraphResult r) { onResult(r); });
    auto answer = scripted.value_or(Answer<std::string>::Fail("No Graph host is set and no Graph reply is scripted"));
    Deliver([answer, onResult] {
        onResult(ResultOf<FacebookGraphResult>(answer, [](FacebookGraphResult& r, const std::string& body) { r.rawResult = body; }));
    });
}

void LocalFacebookSdk::AppRequest(FacebookAppRequest request, engine::Callback<const FacebookAppRequestResult&> onResult) {
    Record("AppRequest", {{"message", request.message},
                          {"recipients", request.recipients},
                          {"filters", request.filters},
                          {"excludeIds", request.excludeIds},
                          {"maxRecipients", request.maxRecipients ? json(*request.maxRecipients) : json()},
                          {"data", request.data},
                          {"title", request.title}});
    if (RefuseUninitialised(onResult)) return;
    using Picked = Answer<std::vector<std::string>>;
    // Scripted recipients are delivered as they are, without the exclusions and maximum that Pick
    // applies below.
    if (auto scripted = _appRequestAnswers.Next()) return FinishAppRequest(*scripted, onResult);
    if (!request.recipients.empty() || !HasGraph())
        return FinishAppRequest(Picked::Succeed(Pick(request, request.recipients.empty() ? _settings.friendsToInvite : request.recipients)), onResult);
    // The player picks among the friends the Graph host knows.
    SendGraph("/me/friends", _token ? _token->tokenString : "", [this, request, onResult](FacebookGraphResult friends) {
        // A failed friend lookup still goes through the dialog and ends as a failed result, so the
        // game is hidden and shown as in a success.
        FinishAppRequest(friends.error.empty() ? Picked::Succeed(Pick(request, FriendIds(friends.rawResult))) : Picked::Fail(friends.error),
                         onResult);
    });
}

void LocalFacebookSdk::FinishAppRequest(Answer<std::vector<std::string>> answer,
                                        engine::Callback<const FacebookAppRequestResult&> onResult) {
    // The request id is drawn when the dialog closes, and only for a success; failures and cancels
    // use up no number.
    RunDialog([this, answer, onResult] {
        onResult(ResultOf<FacebookAppRequestResult>(answer, [this](FacebookAppRequestResult& r, const std::vector<std::string>& to) {
            r.requestId = NextId();
            r.recipients = to;
            r.rawResult = json{{"request", r.requestId}, {"to", to}}.dump();
        }));
    });
}

void LocalFacebookSdk::ShareLink(FacebookShareLink link, engine::Callback<const FacebookShareResult&> onResult) {
    Record("ShareLink", {{"contentUrl", link.contentUrl}, {"title", link.title}, {"description", link.description}});
    if (RefuseUninitialised(onResult)) return;
    auto answer = _shareAnswers.Next().value_or(Answer<NoData>::Succeed({}));
    RunDialog([this, answer, onResult] {
        onResult(ResultOf<FacebookShareResult>(answer, [this](FacebookShareResult& r, NoData) {
            r.postId = NextId();
            r.rawResult = json{{"postId", r.postId}}.dump();
        }));
    });
}

void LocalFacebookSdk::LogOut() {
    Record("LogOut");
    _token.reset();
}

}  // namespace quill::sdk
