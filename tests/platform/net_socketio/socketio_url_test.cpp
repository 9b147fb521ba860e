#include "platform/net/socketio_url.h"

#include <gtest/gtest.h>

namespace {

using quill::net::ParseSocketIoUrl;
using quill::net::SocketIoUrl;

struct UrlCase {
    std::string url;
    bool ok;
    bool secure = true;
    std::string host = {};
    std::string port = {};
    std::string target = {};
};

class ParseSocketIoUrlTest : public testing::TestWithParam<UrlCase> {};

TEST_P(ParseSocketIoUrlTest, ReadsOrRefuses) {
    const UrlCase& c = GetParam();
    SocketIoUrl parsed = ParseSocketIoUrl(c.url);
    ASSERT_EQ(parsed.ok, c.ok) << parsed.error;
    if (!c.ok) {
        EXPECT_FALSE(parsed.error.empty());
        return;
    }
    EXPECT_EQ(parsed.endpoint.secure, c.secure);
    EXPECT_EQ(parsed.endpoint.host, c.host);
    EXPECT_EQ(parsed.endpoint.port, c.port);
    EXPECT_EQ(parsed.endpoint.target, c.target);
}

// Missing parts are filled in: port 443 for wss and 80 for ws, and /socket.io/ for an empty or
// bare "/" path, while /rt/ is kept. Query parameters keep their order, and only what is missing
// is appended: ?room=7&EIO=4 gains just the transport. Scheme and host are read in lower case, an
// IPv6 host loses its brackets and a fragment is dropped. An EIO or transport with a conflicting
// value refuses the address.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ParseSocketIoUrlTest,
    testing::Values(
        // The game's own form is used as it is: no second EIO parameter.
        UrlCase{"wss://dev.example:8003/socket.io/?EIO=4&transport=websocket", true, true, "dev.example", "8003",
                "/socket.io/?EIO=4&transport=websocket"},
        UrlCase{"ws://10.0.0.1:8081", true, false, "10.0.0.1", "8081", "/socket.io/?EIO=4&transport=websocket"},
        UrlCase{"WSS://Game.Example.COM/", true, true, "game.example.com", "443", "/socket.io/?EIO=4&transport=websocket"},
        UrlCase{"ws://h/rt/?room=7&EIO=4", true, false, "h", "80", "/rt/?room=7&EIO=4&transport=websocket"},
        UrlCase{"wss://h?playerId=7#ignored", true, true, "h", "443", "/socket.io/?playerId=7&EIO=4&transport=websocket"},
        UrlCase{"wss://[::1]:9000/socket.io/", true, true, "::1", "9000", "/socket.io/?EIO=4&transport=websocket"},
        UrlCase{"https://h/socket.io/", false}, UrlCase{"h:8003", false}, UrlCase{"wss:///socket.io/", false},
        UrlCase{"wss://h:0/", false}, UrlCase{"wss://h:70000/", false}, UrlCase{"wss://h:80x/", false},
        UrlCase{"wss://user:secret@h/", false}, UrlCase{"wss://h/a b", false}, UrlCase{"wss://h/\r\nX-Evil: 1", false},
        UrlCase{"wss://h\r\n/", false}, UrlCase{"wss://[::1/", false}, UrlCase{"wss://[::1]x/", false},
        UrlCase{"wss://h/?EIO=3", false}, UrlCase{"wss://h/?transport=polling", false}));

TEST(IsLoopbackHost, NamesThisMachineOnly) {
    for (const char* host : {"localhost", "LocalHost", "127.0.0.1", "127.8.9.10", "::1"}) EXPECT_TRUE(quill::net::IsLoopbackHost(host)) << host;
    for (const char* host : {"", "10.0.0.1", "127.0.0.1.example.com", "1127.0.0.1", "127.0.0", "localhost.example", "::2", "example.com"}) {
        EXPECT_FALSE(quill::net::IsLoopbackHost(host)) << host;
    }
}

}  // namespace
