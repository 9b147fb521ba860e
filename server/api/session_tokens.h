#pragma once

#include <string>

namespace Quillamor::API {

// The session tokens of a login reply, as the API manager takes them (`InitWithDataAPIPostLogin`).
// The login reply record (`APIPostLoginResponseData`, server/records/) derives it.
struct SessionTokens {
    std::string refresh_token_type;
    std::string access_token_type;
    std::string refresh_token;
    std::string access_token;
};

}  // namespace Quillamor::API
