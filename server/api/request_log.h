#pragma once

#include <string_view>

#include "platform/net/http_request.h"
#include "platform/net/url.h"

namespace Quillamor::API {

// A request's own address line under ServerAPI ("apiPath : ", "Path : "), credentials masked;
// a refused address shows why it was refused.
void LogAddress(std::string_view label, const quill::net::Url& url);

// A GET of `url`, its address logged after `label` unless that is empty.
quill::net::HttpRequest LoggedGet(quill::net::Url url, std::string_view label);

}  // namespace Quillamor::API
