#pragma once

#include <string>

namespace quill::test {

struct BlockingReply {
    long status = 0;       // 0 when the exchange failed
    std::string body;
    std::string error;     // transport error text, empty on a completed exchange
};

// One HTTPS exchange that blocks until done: the test side's own client for the stand-in
// server's control endpoint, independent of the client under test.
// Percent-encodes a query value.
std::string EscapeQueryValue(const std::string& value);

BlockingReply BlockingHttps(const std::string& method, const std::string& url, const std::string& body,
                            const std::string& caFile);

}  // namespace quill::test
