#pragma once

#include <string_view>

#include "platform/net/http_request.h"

// The registration and login requests of the three identities. Each is refused (and fails its
// transport test with the reason) when the scene has no provider of its identity.
namespace Quillamor::API::IdentityRequests {

// Form POST with "username" and "password", both the device's unique identifier; a registration
// adds the new player's "nickname" and "playerimage".
enum class DeviceForm { Login, Registration };
quill::net::HttpRequest Device(std::string_view path, DeviceForm form);

// Empty-form POST with the Facebook access token in the path's query.
quill::net::HttpRequest Facebook(std::string_view path);

// Empty-form POST with the Apple identity token (and for a registration the display name) in the
// path's query.
enum class AppleQuery { Token, TokenAndName };
quill::net::HttpRequest Apple(std::string_view path, AppleQuery query);

}  // namespace Quillamor::API::IdentityRequests
