/*
 * Checks StandInServer against real server processes: one test follows a single instance through
 * start, restart and stop, the other runs two side by side. Both send a request with BlockingHttps
 * and then read back what the server recorded.
 */
#include "tests/support/stand_in_server.h"

#include <gtest/gtest.h>

#include "tests/support/blocking_https.h"

namespace quill::test {
namespace {

// The server keeps its port across a restart, starts from its seeds again, and its control
// operations reach it.
TEST(StandInServer, RestartKeepsThePortAndStartsAfresh) {
    StandInServer server;
    ASSERT_TRUE(server.Start());
    int port = server.Port();
    ASSERT_GT(port, 0);
    BlockingHttps("GET", server.JsonBase() + "/missing.js", {}, StandInServer::CaFile());
    // Exactly one record: the control call that fetches the list is not counted itself.
    ASSERT_EQ(server.Requests().size(), 1u);

    ASSERT_TRUE(server.Restart());
    EXPECT_EQ(server.Port(), port);
    EXPECT_TRUE(server.Requests().empty());
    BlockingReply reply = BlockingHttps("GET", server.JsonBase() + "/missing.js", {}, StandInServer::CaFile());
    EXPECT_EQ(reply.status, 404);

    server.Stop();
    EXPECT_FALSE(server.Running());
    // With the server stopped, the exchange has to end in a transport error rather than an HTTP
    // status.
    EXPECT_NE(BlockingHttps("GET", server.JsonBase() + "/missing.js", {}, StandInServer::CaFile()).error, "");
}

TEST(StandInServer, TwoInstancesHaveTheirOwnPortsAndRecords) {
    StandInServer a;
    StandInServer b;
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(b.Start());
    EXPECT_NE(a.Port(), b.Port());
    BlockingHttps("GET", a.BaseUrl() + "/only-a", {}, StandInServer::CaFile());
    EXPECT_EQ(a.Requests("/only-a").size(), 1u);
    EXPECT_TRUE(b.Requests("/only-a").empty());
}

}  // namespace
}  // namespace quill::test
