#pragma once

#include <string>
#include <string_view>

namespace Quillamor::Mgrs {

// An SDK result's JSON text as a log line may show it: without access tokens, e-mail addresses
// and paging addresses (which carry the token), and with `token` masked wherever else it stands.
// A text that is not JSON is not shown, only its length.
std::string FacebookResultForLog(std::string_view rawResult, std::string_view token = {});

}  // namespace Quillamor::Mgrs
