#include "server/requests/session/identity_requests.h"

#include <optional>
#include <string>

#include "server/api/api_request_bodies.h"
#include "server/requests/session/identity.h"

namespace Quillamor::API::IdentityRequests {
namespace {

constexpr std::string_view kDefaultNickname = "Default Player";
constexpr std::string_view kDefaultPlayerImage = "playerImage.png";

quill::net::Url Missing(std::string_view what) {
    return quill::net::Url::Refused("no " + std::string(what) + " in this scene");
}

quill::net::HttpRequest EmptyForm(quill::net::Url url) { return quill::net::HttpRequest::PostForm(std::move(url), {}); }

}  // namespace

quill::net::HttpRequest Device(std::string_view path, DeviceForm form) {
    const std::optional<std::string> id = Identity::DeviceUniqueIdentifier();
    if (!id) return EmptyForm(Missing("device identity"));
    quill::net::FormFields fields{{"username", *id}, {"password", *id}};
    if (form == DeviceForm::Registration) {
        fields.emplace_back("nickname", kDefaultNickname);
        fields.emplace_back("playerimage", kDefaultPlayerImage);
    }
    return quill::net::HttpRequest::PostForm(RestUrl(path), fields);
}

quill::net::HttpRequest Facebook(std::string_view path) {
    const std::optional<std::string> token = Identity::FacebookAccessToken();
    return EmptyForm(token ? RestUrl(path, {*token}) : Missing("Facebook login data"));
}

quill::net::HttpRequest Apple(std::string_view path, AppleQuery query) {
    const std::optional<std::string> token = Identity::AppleIdentityToken();
    if (!token) return EmptyForm(Missing("Apple user"));
    if (query == AppleQuery::Token) return EmptyForm(RestUrl(path, {*token}));
    return EmptyForm(RestUrl(path, {*token, Identity::AppleDisplayName().value_or("")}));
}

}  // namespace Quillamor::API::IdentityRequests
