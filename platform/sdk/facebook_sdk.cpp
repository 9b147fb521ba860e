/*
 * Tests a login result in a fixed order (error, cancel, missing token), so the final line reads
 * the token only once it is known to exist.
 */
#include "platform/sdk/facebook_sdk.h"

namespace quill::sdk {

std::string DescribeForLog(const FacebookLoginResult& result) {
    if (!result.error.empty()) return "error: " + result.error;
    if (result.cancelled) return "cancelled";
    if (!result.accessToken) return result.rawResult.empty() ? "empty response" : "no access token";
    std::string text = "user " + result.accessToken->userId + ", permissions";
    for (const auto& permission : result.accessToken->permissions) text += " " + permission;
    return text;
}

}  // namespace quill::sdk
