#include "platform/sdk/local_facebook_sdk.h"

#include <algorithm>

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

}  // namespace

LocalFacebookSdk::LocalFacebookSdk(DeliveryQueue& deliveries, FacebookStandInSettings settings)
    : StandIn(deliveries, "Facebook"), _settings(std::move(settings)) {}

template <class Result>
bool LocalFacebookSdk::RefuseUninitialised(const engine::Callback<const Result&>& onResult) {
    if (_initialized) return false;
    Warn("called before the SDK was initialised");
    Deliver([onResult] { onResult(Failed<Result>("The Facebook SDK is not initialised")); });
    return true;
}

std::string LocalFacebookSdk::NextId() { return std::to_string(7'100'000'000'000'000 + ++_idCounter); }

void LocalFacebookSdk::Init(engine::Callback<> onInitComplete, engine::Callback<bool> onVisibilityChanged) {
    Record("Init");
    _onVisibilityChanged = std::move(onVisibilityChanged);
    bool succeeds = _initAnswers.Next().value_or(Answer<NoData>::Succeed({})).kind == AnswerKind::Succeed;
    Deliver([this, succeeds, onInitComplete] {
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
    ++_openDialogs;
    Deliver([this] { SetGameShown(false); });
    Deliver(
        [this, finish = std::move(finish)] {
            --_openDialogs;
            SetGameShown(true);
            finish();
        },
        std::max(_settings.dialogFrames, 1));
}

void LocalFacebookSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                engine::Callback<const FacebookLoginResult&> onResult) {
    Record("LogInWithReadPermissions", {{"permissions", permissions}});
    if (RefuseUninitialised(onResult)) return;
    FacebookAccessToken asked{_settings.testUser.userId, _settings.testUser.tokenString, permissions};
    auto answer = _loginAnswers.Next().value_or(Answer<FacebookAccessToken>::Succeed(asked));
    RunDialog([this, answer, onResult] {
        auto result = ResultOf<FacebookLoginResult>(answer, [](FacebookLoginResult& r, const FacebookAccessToken& token) {
            r.accessToken = token;
            r.rawResult = LoginRawResult(token).dump();
        });
        if (result.accessToken) _token = result.accessToken;
        onResult(result);
    });
}

void LocalFacebookSdk::GraphGet(std::string path, engine::Callback<const FacebookGraphResult&> onResult) {
    Record("GraphGet", {{"path", path}});
    if (RefuseUninitialised(onResult)) return;
    if (auto problem = GraphPathProblem(path); !problem.empty()) {
        Warn("GraphGet refused a path: " + problem);
        Deliver([onResult, problem] { onResult(Failed<FacebookGraphResult>(problem)); });
        return;
    }
    auto answer = _graphAnswers.Next().value_or(Answer<std::string>::Fail("No Graph reply is scripted for " + path));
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
    auto picked = request.recipients.empty() ? _settings.friendsToInvite : request.recipients;
    std::erase_if(picked, [&](const std::string& id) {
        return std::find(request.excludeIds.begin(), request.excludeIds.end(), id) != request.excludeIds.end();
    });
    if (request.maxRecipients && *request.maxRecipients >= 0 && picked.size() > size_t(*request.maxRecipients))
        picked.resize(size_t(*request.maxRecipients));
    auto answer = _appRequestAnswers.Next().value_or(Answer<std::vector<std::string>>::Succeed(picked));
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
