#pragma once

#include <string_view>

#include "platform/net/url.h"

namespace Quillamor::API {

// A request's own address line under ServerAPI ("apiPath : ", "Path : "), credentials masked;
// a refused address shows why it was refused.
void LogAddress(std::string_view label, const quill::net::Url& url);

}  // namespace Quillamor::API
