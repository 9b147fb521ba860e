#include "server/requests/session/identity.h"

#include "core/framework/provided.h"
#include "server/api/api_mgr.h"
#include "server/ties/identity_sources.h"

namespace Quillamor::API::Identity {
namespace {

template <class Source, class Read>
std::optional<std::string> Value(Read read) {
    const Source* source = Quillamor::Frameworks::Provided<Source>();
    return source != nullptr ? std::optional(read(*source)) : std::nullopt;
}

template <class Source, class Read>
std::optional<std::string> Secret(Read read) {
    std::optional<std::string> value = Value<Source>(read);
    if (value) KeepOutOfLogs(*value);
    return value;
}

}  // namespace

std::optional<std::string> DeviceUniqueIdentifier() {
    return Secret<IDeviceIdentitySource>([](const auto& s) { return s.DeviceUniqueIdentifier(); });
}

std::optional<std::string> FacebookAccessToken() {
    return Secret<IFacebookLoginDataSource>([](const auto& s) { return s.FacebookAccessToken(); });
}

std::optional<std::string> FacebookUserName() {
    return Value<IFacebookLoginDataSource>([](const auto& s) { return s.FacebookUserName(); });
}

std::optional<std::string> AppleIdentityToken() {
    return Secret<IAppleUserSource>([](const auto& s) { return s.AppleIdentityToken(); });
}

std::optional<std::string> AppleDisplayName() {
    return Value<IAppleUserSource>([](const auto& s) { return s.AppleDisplayName(); });
}

void KeepOutOfLogs(const std::string& credential) {
    if (auto* mgr = Quillamor::Mgrs::APIMgr::instance()) mgr->AddLogSecret(credential);
}

}  // namespace Quillamor::API::Identity
