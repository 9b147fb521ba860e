/*
 * Makes one HTTPS request with libcurl and blocks until it ends or ten seconds pass. Each call
 * uses a handle of its own, so no connection is reused between calls.
 */
#include "tests/support/blocking_https.h"

#include <memory>

#include <curl/curl.h>

namespace quill::test {
namespace {

// libcurl may deliver a body in several pieces, and aborts the transfer if the returned count
// differs from the bytes offered.
size_t AppendBody(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

}  // namespace

std::string EscapeQueryValue(const std::string& value) {
    char* escaped = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
}

BlockingReply BlockingHttps(const std::string& method, const std::string& url, const std::string& body,
                            const std::string& caFile) {
    BlockingReply reply;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        reply.error = "curl_easy_init failed";
        return reply;
    }
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(h, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, 10000L);
    if (!body.empty()) {
        // libcurl keeps only the pointer, so `body` must outlive the transfer; the explicit size
        // lets it contain zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &reply.body);
    CURLcode code = curl_easy_perform(h);
    // An HTTP status such as 404 is not an error here: it arrives in `status` with `error` left
    // unset.
    if (code != CURLE_OK) {
        reply.error = curl_easy_strerror(code);
        return reply;
    }
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

}  // namespace quill::test
