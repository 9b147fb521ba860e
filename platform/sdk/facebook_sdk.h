#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/delegate.h"

namespace quill::sdk {

// The signed-in Facebook user's access token. `tokenString` is a credential: it is sent to the
// game server and the Graph, and never written to a log.
struct FacebookAccessToken {
    std::string userId;
    std::string tokenString;
    std::vector<std::string> permissions;
};

// The result of a login dialog: an error text, cancelled by the player, or a success with the
// token; an SDK may also hand over a result with none of these and an empty `rawResult`.
// `rawResult` is the SDK's JSON text and carries the token.
struct FacebookLoginResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
    std::optional<FacebookAccessToken> accessToken;
};

// A log line's worth of a login result: what happened and for which user, never the token.
std::string DescribeForLog(const FacebookLoginResult& result);

// The result of a Graph GET: the reply's JSON text, or an error (then `rawResult` holds the
// Graph's error document when there was one).
struct FacebookGraphResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};

// An app request (game invitation) as the game asks for it; an empty list means "not set".
struct FacebookAppRequest {
    std::string message;
    std::vector<std::string> recipients;
    std::vector<std::string> filters;
    std::vector<std::string> excludeIds;
    std::optional<int> maxRecipients;
    std::string data;
    std::string title;
};

struct FacebookAppRequestResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
    std::string requestId;
    std::vector<std::string> recipients;  // the friends the player sent it to
};

struct FacebookShareLink {
    std::string contentUrl;
    std::string title;
    std::string description;
};

struct FacebookShareResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
    std::string postId;
};

// The Facebook SDK as the game uses it. Every result arrives in the Deliveries phase of a later
// frame. While the SDK shows its own screens (login, app request and share dialogs) it reports the
// game as hidden through the visibility callback given to Init, and as shown again when they close.
class FacebookSdk {
public:
    virtual ~FacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `onInitComplete` runs once initialisation has finished, whether or not it succeeded
    // (IsInitialized tells); `onVisibilityChanged` gets true when the game is shown again.
    virtual void Init(engine::Callback<> onInitComplete, engine::Callback<bool> onVisibilityChanged) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    // `onResult` gets null when the SDK hands over no result at all.
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          engine::Callback<const FacebookLoginResult*> onResult) = 0;
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    // `path` is the Graph path with its query, e.g. "/me?fields=name,email,friends".
    virtual void GraphGet(std::string path, engine::Callback<const FacebookGraphResult&> onResult) = 0;
    virtual void AppRequest(FacebookAppRequest request, engine::Callback<const FacebookAppRequestResult&> onResult) = 0;
    virtual void ShareLink(FacebookShareLink link, engine::Callback<const FacebookShareResult&> onResult) = 0;
    virtual void LogOut() = 0;
};

}  // namespace quill::sdk
