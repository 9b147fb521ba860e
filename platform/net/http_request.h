#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/url.h"

namespace quill::net {

enum class HttpMethod { Get, Post, Put };

struct HttpHeader {
    std::string name;
    std::string value;  // sent as given, an empty value too
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// One request as the client sends it. The factories set the method, body and content type; a
// download is a GET whose sender asks for progress.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    Url url = Url("");
    std::vector<HttpHeader> headers;
    std::string body;         // sent with Post and Put, a zero-length body too
    std::string contentType;  // the body's Content-Type; empty sends none
    // Override the client's settings for this request. A total of 0 sets no limit only together
    // with a stall timeout; otherwise a total below 1 ms counts as 1 ms.
    std::optional<std::chrono::milliseconds> connectTimeout;
    std::optional<std::chrono::milliseconds> totalTimeout;
    // A transfer that receives nothing for this long fails as a timeout (whole seconds, at least
    // one); none by default, so a slow but moving download is never cut by it.
    std::optional<std::chrono::seconds> stallTimeout;

    static HttpRequest Get(Url url);
    // application/x-www-form-urlencoded, fields in the given order; no fields is an empty body.
    static HttpRequest PostForm(Url url, const FormFields& fields);
    static HttpRequest Post(Url url, std::string body, std::string contentType);
    static HttpRequest Put(Url url, std::string body, std::string contentType);

    HttpRequest& WithHeader(std::string name, std::string value);
};

// Why a request got no complete reply.
enum class TransportError {
    None,
    Refused,   // not sent: its URL or a header was refused
    Connect,   // no connection (refused, unreachable, no such host)
    Timeout,   // the connect or total time limit passed
    Tls,       // the TLS handshake or the certificate check failed
    Exchange,  // the connection broke or the reply was malformed
};

// What came back. The HTTP layer judges only the transport: a reply with any status is a reply.
struct HttpReply {
    TransportError transportError = TransportError::None;
    std::string transportErrorText;  // empty when the exchange completed
    long status = 0;                 // 0 without a reply
    std::string body;                // bytes as received

    bool TransportOk() const { return transportError == TransportError::None; }
};

// Form encoding of fields, every byte outside the unreserved set percent-encoded.
std::string EncodeForm(const FormFields& fields);

}  // namespace quill::net
