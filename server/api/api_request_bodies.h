#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/net/http_request.h"
#include "platform/net/url.h"

// How requests address the server and write their bodies.
namespace Quillamor::API {

// A REST path of `Common` (its "{0}", "{1}", ... filled with the arguments, each percent-encoded
// and a path segment of its own) on the REST host, or on the JSON host.
quill::net::Url RestUrl(std::string_view path, std::initializer_list<std::string_view> args = {});
quill::net::Url JsonHostUrl(std::string_view path, std::initializer_list<std::string_view> args = {});

using BodyFields = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// A JSON object of the fields in order, every value a JSON string; no fields is "null".
std::string JsonObjectBody(BodyFields fields);

// JSON and text bodies go as UTF-8 without a content type of our own, as the server expects.
quill::net::HttpRequest JsonPost(quill::net::Url url, BodyFields fields);
quill::net::HttpRequest JsonPut(quill::net::Url url, BodyFields fields);
quill::net::HttpRequest TextPost(quill::net::Url url, std::string text);
quill::net::HttpRequest TextPut(quill::net::Url url, std::string text);

}  // namespace Quillamor::API
