#pragma once

#include <optional>
#include <string>

// Reading the identities of identity_sources.h at send time. Each value read is registered with
// the API manager as a credential, so no log line can carry it; an identity whose provider is
// missing is empty (optional) and the request is refused with the reason.
namespace Quillamor::API::Identity {

std::optional<std::string> DeviceUniqueIdentifier();
std::optional<std::string> FacebookAccessToken();
std::optional<std::string> FacebookUserName();
std::optional<std::string> AppleIdentityToken();
std::optional<std::string> AppleDisplayName();

// Registers a credential known only at run time (a bind's token) with the log masking.
void KeepOutOfLogs(const std::string& credential);

}  // namespace Quillamor::API::Identity
