#include "server/api/request_log.h"

#include <string>

#include "server/api/api_reply.h"

namespace Quillamor::API {

void LogAddress(std::string_view label, const quill::net::Url& url) {
    Reply::Log(std::string(label).append(url.ok() ? url.text() : url.refusal()));
}

}  // namespace Quillamor::API
