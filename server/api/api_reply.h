#pragma once

#include <string>
#include <string_view>

#include "platform/data/json.h"
#include "platform/data/result.h"
#include "platform/net/http_request.h"
#include "server/api/data_api_base.h"

// The steps every request shares, for the request base: log lines under ServerAPI with their
// credentials masked, the three reply tests, and the session header.
namespace Quillamor::API::Reply {

void Log(std::string_view line);
void LogError(std::string_view line);

// " www.url :" with the address about to be asked.
void LogUrl(std::string_view className, const quill::net::Url& url);

// True when the request got no reply (no connection, name, TLS or time-out failure); logs either way.
bool TransportFailed(std::string_view className, const quill::net::HttpReply& reply);
// True when the reply has no body; logs the body otherwise.
bool BodyEmpty(std::string_view className, const std::string& body);
// True only for a JSON object whose "success" is the JSON string "true". A failed reply that is
// an object is read into `error`; one that is not leaves it as it was.
bool Succeeded(std::string_view className, const quill::data::Result<quill::data::Json>& parsed,
               const std::string& body, Quillamor::Data::API::DataAPIError& error);

// Adds `Authorization` with the session tokens, but only to a request for the configured REST
// host: the tokens never go to another server.
void AddAuthorization(std::string_view className, quill::net::HttpRequest& request);

}  // namespace Quillamor::API::Reply
