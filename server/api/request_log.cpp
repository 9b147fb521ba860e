#include "server/api/request_log.h"

#include <string>
#include <utility>

#include "server/api/api_reply.h"

namespace Quillamor::API {

void LogAddress(std::string_view label, const quill::net::Url& url) {
    Reply::Log(std::string(label).append(url.ok() ? url.text() : url.refusal()));
}

quill::net::HttpRequest LoggedGet(quill::net::Url url, std::string_view label) {
    if (!label.empty()) LogAddress(label, url);
    return quill::net::HttpRequest::Get(std::move(url));
}

}  // namespace Quillamor::API
