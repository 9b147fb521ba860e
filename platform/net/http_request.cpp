/*
 * Builds request values and form bodies without sending anything; the body factories share
 * WithBody, and timeouts and headers are left for the caller to add.
 */
#include "platform/net/http_request.h"

namespace quill::net {
namespace {

HttpRequest WithBody(HttpMethod method, Url url, std::string body, std::string contentType) {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    return request;
}

}  // namespace

HttpRequest HttpRequest::Get(Url url) {
    HttpRequest request;
    request.url = std::move(url);
    // Method, body and content type keep their defaults, so no Content-Type header is sent.
    return request;
}

HttpRequest HttpRequest::PostForm(Url url, const FormFields& fields) {
    return WithBody(HttpMethod::Post, std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::Post(Url url, std::string body, std::string contentType) {
    return WithBody(HttpMethod::Post, std::move(url), std::move(body), std::move(contentType));
}

HttpRequest HttpRequest::Put(Url url, std::string body, std::string contentType) {
    return WithBody(HttpMethod::Put, std::move(url), std::move(body), std::move(contentType));
}

HttpRequest& HttpRequest::WithHeader(std::string name, std::string value) {
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

std::string EncodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Once a field is written, out holds at least "=", so the separator is right even after an
        // empty name. The fields a="1 2" and b="" give "a=1%202&b=".
        if (!out.empty()) out += '&';
        out += PercentEncode(name);
        out += '=';
        out += PercentEncode(value);
    }
    return out;
}

}  // namespace quill::net
