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

// Each record carries the reply the client got, a fault's included; a dropped request has none.
TEST(StandInServer, RecordsCarryTheReplyServed) {
    StandInServer& server = SharedStandInServer();
    server.ClearRequests();
    const std::string path = "/tomcat/slot/api/casino/all/";
    server.InjectFault({.kind = FaultKind::Fail, .path = path, .code = "9001", .message = "closed"});
    const BlockingReply failed = BlockingHttps("GET", server.BaseUrl() + path, {}, StandInServer::CaFile());
    server.InjectFault({.kind = FaultKind::Drop, .path = path});
    BlockingHttps("GET", server.BaseUrl() + path, {}, StandInServer::CaFile());
    const std::vector<RecordedRequest> records = server.Requests(path);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].replyStatus, failed.status);
    EXPECT_EQ(records[0].replyBody, failed.body);
    EXPECT_NE(failed.body.find("9001"), std::string::npos) << failed.body;
    EXPECT_EQ(records[1].replyStatus, 0);
    EXPECT_EQ(records[1].replyBody, "");
    server.ClearFaults();
}

}  // namespace
}  // namespace quill::test
