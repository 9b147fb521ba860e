/*
 * Builds addresses on the two configured hosts and the POST and PUT requests sent to them. The
 * JSON builders turn their fields into text with JsonObjectBody and then go through the text
 * builders, so a change to how text is sent reaches JSON requests too.
 */
#include "server/api/api_request_bodies.h"

#include "core/settings/common.h"
#include "platform/data/json.h"

namespace Quillamor::API {

quill::net::Url RestUrl(std::string_view path, std::initializer_list<std::string_view> args) {
    return quill::net::BuildUrl(Common::API_HOST_URL, path, args);
}

quill::net::Url JsonHostUrl(std::string_view path, std::initializer_list<std::string_view> args) {
    return quill::net::BuildUrl(Common::API_HOST_URL_JSON, path, args);
}

std::string JsonObjectBody(BodyFields fields) {
    // Has to come first: the object started below would be written as {} and not as null.
    if (fields.size() == 0) return "null";
    quill::data::OrderedJson body = quill::data::OrderedJson::object();
    // A value stays text even when it looks like a number: {"level", "5"} is written as
    // {"level":"5"}.
    for (const auto& [name, value] : fields) body[std::string(name)] = std::string(value);
    return quill::data::WriteJson(body);
}

quill::net::HttpRequest JsonPost(quill::net::Url url, BodyFields fields) {
    return TextPost(std::move(url), JsonObjectBody(fields));
}

quill::net::HttpRequest JsonPut(quill::net::Url url, BodyFields fields) {
    return TextPut(std::move(url), JsonObjectBody(fields));
}

quill::net::HttpRequest TextPost(quill::net::Url url, std::string text) {
    return quill::net::HttpRequest::Post(std::move(url), std::move(text), {});
}

quill::net::HttpRequest TextPut(quill::net::Url url, std::string text) {
    return quill::net::HttpRequest::Put(std::move(url), std::move(text), {});
}

}  // namespace Quillamor::API
