#include "platform/net/http_client.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "tests/support/stand_in_server.h"

namespace quill::net {
namespace {

using engine::ConsoleCapture;
using test::Fault;
using test::FaultKind;
using test::SharedStandInServer;
using test::StandInServer;

// With up to 5 ms of waiting per frame this allows about 15 s, well beyond the 3 s delays that
// some tests inject.
constexpr int kMaxFrames = 3000;

// Holds no reply until the callback has run. The frame number is noted at that moment, for the
// tests that check when a reply is delivered.
struct Outcome {
    std::optional<HttpReply> reply;
    int64_t frame = 0;
};

// Each test runs a world whose Deliveries phase steps the clients under test.
class HttpClientTest : public ::testing::Test {
protected:
    StandInServer& server = SharedStandInServer();
    engine::World world;
    // Declared after world because it is built with that world's clock. Members are destroyed in
    // reverse order, so the clock outlasts the client.
    HttpClient client{world.clock(), HttpSettings{.caFile = StandInServer::CaFile()}};

    void SetUp() override {
        // The server is shared between tests, so faults and recorded requests left from an earlier
        // one would upset the counts here.
        server.ClearFaults();
        server.ClearRequests();
        world.AddSystem(engine::FramePhase::Deliveries, &client);
    }

    int64_t Now() const { return world.clock().frameCount; }

    // Runs frames until done() holds; false when it never does within kMaxFrames.
    template <typename Done>
    bool StepUntil(Done done) {
        for (int i = 0; i < kMaxFrames && !done(); ++i) {
            // Gives the network real time to progress; without it the loop could use up its frames
            // before a reply had a chance to arrive.
            client.WaitForActivity(std::chrono::milliseconds(5));
            world.Step(1.0f / 60);
        }
        // Asked once more, because the last frame may be the one that made it true.
        return done();
    }

    // Sends and returns where the outcome will land.
    std::shared_ptr<Outcome> Send(HttpClient& c, HttpRequest request) {
        // Owned by both the caller and the callback, so the callback has somewhere to write even
        // if the caller lets go first.
        auto outcome = std::make_shared<Outcome>();
        c.Send(std::move(request), [this, outcome](HttpReply reply) {
            outcome->reply = std::move(reply);
            outcome->frame = Now();
        });
        return outcome;
    }

    HttpReply Exchange(HttpRequest request) { return ExchangeWith(client, std::move(request)); }

    HttpReply ExchangeWith(HttpClient& c, HttpRequest request) {
        // SetUp() registers only the fixture's own client. Another one is stepped just for this
        // exchange and removed again before its owner destroys it, so the world is not left with a
        // dangling pointer.
        if (&c != &client) world.AddSystem(engine::FramePhase::Deliveries, &c);
        auto outcome = Send(c, std::move(request));
        EXPECT_TRUE(StepUntil([&] { return outcome->reply.has_value(); })) << "no reply";
        if (&c != &client) world.RemoveSystem(&c);
        // A missing reply has already failed the expectation above; the default reply lets the
        // test go on instead of reading an empty optional.
        return outcome->reply.value_or(HttpReply{});
    }

    std::string At(std::string_view path) const { return server.BaseUrl() + std::string(path); }
};

TEST_F(HttpClientTest, EveryVerbAndBodyReachesTheServerAsSent) {
    struct Case {
        const char* name;
        HttpRequest request;
        std::string method, query, body;
        std::optional<std::string> contentType;
    };
    const std::string json = R"({"nickname":"A\"B","fbAccessToken":""})";
    // The name of a case is also the last part of its path, which is how its recorded request is
    // found again. Form values are percent-encoded, so "a&b=c+d" is expected as "a%26b%3Dc%2Bd"
    // and a space as "%20". Posting with an empty content type is expected to send no such header,
    // which is not the same as sending an empty one.
    Case cases[] = {
        {"get", HttpRequest::Get(At("/t/get?a=1&b=%20")), "GET", "a=1&b=%20", "", std::nullopt},
        {"form", HttpRequest::PostForm(At("/t/form"), {{"username", "dev id"}, {"nickname", "Default Player"}, {"x", "a&b=c+d"}}),
         "POST", "", "username=dev%20id&nickname=Default%20Player&x=a%26b%3Dc%2Bd", "application/x-www-form-urlencoded"},
        {"empty-form", HttpRequest::PostForm(At("/t/empty-form?fbAccessToken=t%2B1"), {}), "POST", "fbAccessToken=t%2B1", "",
         "application/x-www-form-urlencoded"},
        {"post-json", HttpRequest::Post(At("/t/post-json"), json, "application/json; charset=utf-8"), "POST", "", json,
         "application/json; charset=utf-8"},
        {"post-null", HttpRequest::Post(At("/t/post-null"), "null", "application/json"), "POST", "", "null", "application/json"},
        {"post-bare", HttpRequest::Post(At("/t/post-bare"), "raw", ""), "POST", "", "raw", std::nullopt},
        {"put-json", HttpRequest::Put(At("/t/put-json"), json, "application/json"), "PUT", "", json, "application/json"},
        {"put-text", HttpRequest::Put(At("/t/put-text"), "g1", "text/plain; charset=utf-8"), "PUT", "", "g1", "text/plain; charset=utf-8"},
        {"put-empty", HttpRequest::Put(At("/t/put-empty"), "", "text/plain"), "PUT", "", "", "text/plain"},
    };
    for (auto& c : cases) {
        // The empty header has to reach the server as present with an empty value, not be dropped.
        c.request.WithHeader("Authorization", "Bearer tok-1").WithHeader("X-Empty", "");
        HttpReply reply = Exchange(c.request);
        EXPECT_TRUE(reply.TransportOk()) << c.name << ": " << reply.transportErrorText;
        // The server does not know these paths and answers 404. That is still a complete exchange,
        // so the transport counts as successful.
        EXPECT_EQ(reply.status, 404) << c.name;
        EXPECT_NE(reply.body.find("\"success\":\"false\""), std::string::npos) << c.name << ": " << reply.body;

        auto seen = server.Requests(std::string("/t/") + c.name);
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].method, c.method) << c.name;
        EXPECT_EQ(seen[0].query, c.query) << c.name;
        EXPECT_EQ(seen[0].body, c.body) << c.name;
        EXPECT_EQ(seen[0].Header("Content-Type"), c.contentType) << c.name;
        EXPECT_EQ(seen[0].Header("Authorization"), "Bearer tok-1") << c.name;
        EXPECT_EQ(seen[0].Header("X-Empty"), "") << c.name;
        // An Expect header asks for an interim answer before the body is sent, which would add a
        // round trip to requests with a body.
        EXPECT_EQ(seen[0].Header("Expect"), std::nullopt) << c.name;
        // An empty body must still announce its length, so the empty-form and put-empty cases
        // expect "0".
        if (c.method != "GET") {
            EXPECT_EQ(seen[0].Header("Content-Length"), std::to_string(c.body.size())) << c.name;
        }
    }
}

TEST_F(HttpClientTest, AReplyIsNeverDeliveredInsideSendOrInItsOwnFrame) {
    world.Step(1.0f / 60);
    // Stays true until Send() has returned, so a callback made from inside that call fails the
    // expectation.
    bool insideSend = true;
    auto outcome = std::make_shared<Outcome>();
    int64_t sentIn = Now();
    client.Send(HttpRequest::Get(At("/t/later")), [&, outcome](HttpReply reply) {
        EXPECT_FALSE(insideSend);
        outcome->reply = std::move(reply);
        outcome->frame = Now();
    });
    insideSend = false;
    ASSERT_TRUE(StepUntil([&] { return outcome->reply.has_value(); }));
    EXPECT_GT(outcome->frame, sentIn);
    EXPECT_EQ(outcome->reply->status, 404);
}

// Sends a request from its Update in the frames it is told to.
class SenderInUpdate : public engine::Component {
    QUILL_COMPONENT(SenderInUpdate)
public:
    std::function<void()> send;
    int64_t sendInFrame = 0;

protected:
    void Update() override {
        if (world().clock().frameCount == sendInFrame) send();
    }
};

// A refused request is finished at once, so it shows exactly when a finished reply may go out:
// in the first Deliveries phase of a frame after the one it was sent in.
TEST_F(HttpClientTest, AFinishedReplyWaitsForTheNextFrame) {
    // The argument ".." makes this a refused URL, so no network time blurs the frame counts below.
    const Url refused = BuildUrl(server.RestBase(), "slot/api/rooms/{0}/tournament/", {".."});
    world.Step(1.0f / 60);

    std::shared_ptr<Outcome> fromOutside = Send(client, HttpRequest::Get(refused));
    int64_t outsideFrame = Now();

    auto* sender = world.CreateObject("Sender")->AddComponent<SenderInUpdate>();
    std::shared_ptr<Outcome> fromUpdate;
    sender->sendInFrame = Now() + 2;
    sender->send = [&] { fromUpdate = Send(client, HttpRequest::Get(refused)); };

    std::shared_ptr<Outcome> fromCallback;
    int64_t callbackFrame = 0;
    // Sends again while a delivery is going on. The new reply is finished at once but must not go
    // out in the same round, or a callback that keeps sending could hold up the frame.
    client.Send(HttpRequest::Get(refused), [&](HttpReply) {
        callbackFrame = Now();
        fromCallback = Send(client, HttpRequest::Get(refused));
    });

    // Both pointers are null until their sends have happened, so they are tested before the
    // replies they lead to.
    ASSERT_TRUE(StepUntil([&] { return fromUpdate && fromUpdate->reply && fromCallback && fromCallback->reply; }));
    EXPECT_EQ(fromOutside->frame, outsideFrame + 1);
    EXPECT_EQ(fromUpdate->frame, sender->sendInFrame + 1);
    EXPECT_EQ(fromCallback->frame, callbackFrame + 1);
}

TEST_F(HttpClientTest, EachFaultGivesItsFailureAndTheHttpLayerJudgesOnlyTheTransport) {
    const std::string login = "/tomcat/slot/auth/player/device/";
    const FormFields seedLogin = {{"username", "seed-device-0001"}, {"password", "seed-device-0001"}};
    struct Case {
        Fault fault;
        TransportError error;
        long status;
        std::vector<std::string> bodyHas;
    };
    // Only the dropped connection is a transport error. An empty body, a failure reported in the
    // JSON and a status of 500 all arrive as ordinary replies, and it is left to the caller to
    // judge them.
    const Case cases[] = {
        {{.kind = FaultKind::Drop, .path = login}, TransportError::Exchange, 0, {}},
        {{.kind = FaultKind::Empty, .path = login}, TransportError::None, 200, {}},
        {{.kind = FaultKind::Fail, .path = login, .code = "2101", .message = "already linked"}, TransportError::None, 200,
         {R"("success":"false")", R"("code":"2101")", R"("message":"already linked")"}},
        {{.kind = FaultKind::BoolSuccess, .path = login}, TransportError::None, 200, {R"("success":true)", R"("access_token":")"}},
        {{.kind = FaultKind::Status500, .path = login}, TransportError::None, 500, {R"("success":"true")", R"("access_token":")"}},
    };
    for (const auto& c : cases) {
        server.InjectFault(c.fault);
        HttpReply reply = Exchange(HttpRequest::PostForm(At(login), seedLogin));
        // Serves only as a label in failure messages, so cases without expected body parts share
        // one text.
        const char* kind = c.bodyHas.empty() ? "no body" : c.bodyHas[0].c_str();
        EXPECT_EQ(reply.transportError, c.error) << kind << ": " << reply.transportErrorText;
        // The text and the code go together: the text is empty exactly when there is no transport
        // error.
        EXPECT_EQ(reply.transportErrorText.empty(), c.error == TransportError::None) << kind;
        EXPECT_EQ(reply.status, c.status) << kind;
        if (c.bodyHas.empty()) {
            EXPECT_EQ(reply.body, "") << kind;
        }
        for (const auto& part : c.bodyHas) EXPECT_NE(reply.body.find(part), std::string::npos) << part << " in " << reply.body;
    }
    // The five faults above were each meant for one request, so this sixth one has to get the
    // normal answer.
    HttpReply normal = Exchange(HttpRequest::PostForm(At(login), seedLogin));
    EXPECT_NE(normal.body.find(R"("success":"true")"), std::string::npos) << "one-shot faults used up: " << normal.body;
}

TEST_F(HttpClientTest, TimeoutsPerRequestAndPerClientAreTransportFailures) {
    using std::chrono::milliseconds;
    // With times at 0 the fault stays in force for all the cases, and 3 s is far longer than the
    // 200 ms limits.
    server.InjectFault({.kind = FaultKind::Delay, .path = "/t/slow", .times = 0, .delayMs = 3000});
    struct Case {
        const char* label;
        std::optional<milliseconds> perRequest;
        milliseconds perClient;
    };
    // A zero limit is the shortest one, never a wait without end.
    const Case cases[] = {
        {"per request", milliseconds(200), milliseconds(30'000)},
        {"per client", std::nullopt, milliseconds(200)},
        {"zero per request", milliseconds(0), milliseconds(30'000)},
        {"zero per client", std::nullopt, milliseconds(0)},
    };
    for (const auto& c : cases) {
        HttpClient other{world.clock(), HttpSettings{.totalTimeout = c.perClient, .caFile = StandInServer::CaFile()}};
        HttpRequest request = HttpRequest::Get(At("/t/slow"));
        // An empty optional leaves the client's own limit in force, while a set one takes its
        // place: in the first case 200 ms wins over 30 s.
        request.totalTimeout = c.perRequest;
        HttpReply reply = ExchangeWith(other, request);
        EXPECT_EQ(reply.transportError, TransportError::Timeout) << c.label << ": " << reply.status << " " << reply.transportErrorText;
    }
    // Only a lower bound, because a request with a zero limit may end before it reaches the
    // server.
    EXPECT_GE(server.Requests("/t/slow").size(), 2u) << "the 200 ms limits end a request the server holds";
}

TEST_F(HttpClientTest, ServersAreVerifiedAgainstTheConfiguredCa) {
    struct Case { std::string caFile; TransportError error; };
    const Case cases[] = {
        {StandInServer::UntrustedCaFile(), TransportError::Tls},
        {"/nonexistent/ca.pem", TransportError::Tls},
        {StandInServer::CaFile(), TransportError::None},
    };
    for (const auto& c : cases) {
        HttpClient other{world.clock(), HttpSettings{.caFile = c.caFile}};
        HttpReply reply = ExchangeWith(other, HttpRequest::Get(At("/t/tls")));
        EXPECT_EQ(reply.transportError, c.error) << c.caFile << ": " << reply.transportErrorText;
    }
    // A failed TLS handshake ends the connection before any HTTP is sent, so only the case with
    // the right CA leaves a request.
    EXPECT_EQ(server.Requests("/t/tls").size(), 1u);
}

TEST_F(HttpClientTest, NoServerListeningIsAConnectFailure) {
    // Starting a server and stopping it again gives a real local address on which nothing listens
    // any more.
    StandInServer gone;
    ASSERT_TRUE(gone.Start());
    std::string url = gone.BaseUrl() + "/t/gone";
    gone.Stop();
    HttpReply reply = Exchange(HttpRequest::Get(url));
    EXPECT_EQ(reply.transportError, TransportError::Connect) << reply.transportErrorText;
}

TEST_F(HttpClientTest, RefusedRequestsFailWithALogLineAndNeverReachTheServer) {
    struct Case { HttpRequest request; std::string logged; };
    // Filled in as it stands, ".." would turn "player/gift/../redeem/" into "player/redeem/",
    // which is a different endpoint; "." and an empty argument would also lose a path segment. In
    // the last case the line break in the value would begin a second header.
    Case cases[] = {
        {HttpRequest::Put(BuildUrl(server.RestBase(), "slot/api/player/gift/{0}/redeem/", {".."}), "..", "text/plain"),
         "slot/api/player/gift/{0}/redeem/"},
        {HttpRequest::Get(BuildUrl(server.RestBase(), "slot/api/player/friends/{0}/profile/", {"."})), "friends/{0}/profile/"},
        {HttpRequest::Get(BuildUrl(server.RestBase(), "slot/api/rooms/{0}/tournament/", {""})), "rooms/{0}/tournament/"},
        {HttpRequest::Get(At("/t/header")).WithHeader("Authorization", "Bearer a\r\nX-Injected: 1"), "header \"Authorization\""},
    };
    for (auto& c : cases) {
        ConsoleCapture console;
        HttpReply reply = Exchange(c.request);
        EXPECT_EQ(reply.transportError, TransportError::Refused) << c.logged;
        // The message names the path pattern with its "{0}" and not a filled-in URL, which points
        // to the call that built it.
        EXPECT_NE(reply.transportErrorText.find(c.logged), std::string::npos) << reply.transportErrorText;
        EXPECT_TRUE(console.Contains("HTTP request refused: ")) << console.Text();
        EXPECT_TRUE(console.Contains(c.logged)) << console.Text();
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, SeveralRequestsRunAtOnce) {
    constexpr int kCount = 6;
    server.InjectFault({.kind = FaultKind::Delay, .path = "/t/together", .times = 0, .delayMs = 3000});
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (int i = 0; i < kCount; ++i) outcomes.push_back(Send(client, HttpRequest::Get(At("/t/together?i=" + std::to_string(i)))));
    // Also ends the first wait below: if requests went out one at a time, a reply would come
    // before the full count, and the test fails then instead of running through all its frames.
    auto anyReply = [&] {
        for (const auto& o : outcomes) {
            if (o->reply) return true;
        }
        return false;
    };
    // Each reply waits 3 s after its request arrived, so all requests arriving before any
    // reply means they were in flight together.
    ASSERT_TRUE(StepUntil([&] { return server.Requests("/t/together").size() == kCount || anyReply(); }));
    EXPECT_FALSE(anyReply());
    EXPECT_EQ(server.Requests("/t/together").size(), size_t(kCount));
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& o : outcomes) {
            if (!o->reply) return false;
        }
        return true;
    }));
    for (const auto& o : outcomes) EXPECT_EQ(o->reply->status, 404);
}

// The Graph answers a picture request with a redirect to the image; the client hands the
// redirect itself to the caller, so no header of ours goes to another host.
TEST_F(HttpClientTest, RedirectsAreNotFollowed) {
    HttpReply reply = Exchange(HttpRequest::Get(At("/graph/90000001/picture")).WithHeader("Authorization", "Bearer t"));
    // A redirect is a complete exchange like any other, and the caller decides what to do with the
    // 302.
    EXPECT_TRUE(reply.TransportOk()) << reply.transportErrorText;
    EXPECT_EQ(reply.status, 302);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpClientTest, SequentialRequestsReuseOneConnection) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Exchange(HttpRequest::Get(At("/t/reuse"))).TransportOk());
    auto seen = server.Requests("/t/reuse");
    ASSERT_EQ(seen.size(), 3u);
    // The peer port is the client's end of the connection, so equal ports mean that the same
    // connection was kept and used again.
    EXPECT_EQ(seen[1].peerPort, seen[0].peerPort);
    EXPECT_EQ(seen[2].peerPort, seen[0].peerPort);
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
    bool called = false;
    HttpRequestId early = client.Send(HttpRequest::Get(At("/t/cancel-early")), [&](HttpReply) { called = true; });
    // No frame has run yet, so this cancels a request before its first step. The second call
    // returns false because the id no longer names a live request.
    EXPECT_TRUE(client.Cancel(early));
    EXPECT_FALSE(client.Cancel(early));

    // Cancelled after it reached the server, and from inside another request's callback.
    server.InjectFault({.kind = FaultKind::Delay, .path = "/t/cancel-late", .delayMs = 3000});
    HttpRequestId late = client.Send(HttpRequest::Get(At("/t/cancel-late")), [&](HttpReply) { called = true; });
    // Waits until the server has recorded the request, so that the cancel hits one that is in
    // flight and held back by the delay.
    ASSERT_TRUE(StepUntil([&] { return server.Requests("/t/cancel-late").size() == 1; }));
    auto canceller = Send(client, HttpRequest::Get(At("/t/canceller")));
    client.Send(HttpRequest::Get(At("/t/canceller")), [&](HttpReply) { client.Cancel(late); });
    // The count reaches 0 only after both canceller requests are finished and the late one has
    // been cancelled.
    ASSERT_TRUE(StepUntil([&] { return client.Pending() == 0; }));
    for (int i = 0; i < 30; ++i) {
        client.WaitForActivity(std::chrono::milliseconds(20));
        world.Step(1.0f / 60);
    }
    EXPECT_FALSE(called);
    EXPECT_TRUE(canceller->reply.has_value());
}

// A callback may cancel its own request or tear the whole client down (a logout does); what was
// due after it in the same frame goes on only while the client lives.
TEST_F(HttpClientTest, ACallbackMayCancelItsOwnRequestOrDestroyTheClient) {
    enum class Act { CancelFromProgress, DestroyFromProgress, DestroyFromReply };
    for (Act act : {Act::CancelFromProgress, Act::DestroyFromProgress, Act::DestroyFromReply}) {
        // Held by a pointer so that a callback can destroy the client in the middle of its own
        // delivery.
        auto http = std::make_unique<HttpClient>(world.clock(), HttpSettings{.caFile = StandInServer::CaFile()});
        HttpClient* raw = http.get();
        world.AddSystem(engine::FramePhase::Deliveries, raw);
        auto tearDown = [&] {
            // Has to come before the reset: otherwise the world would keep a pointer to a
            // destroyed client and step it.
            world.RemoveSystem(raw);
            http.reset();
        };
        const Url refused = Url::Refused("not sent");
        const std::string held(64, 'x');  // read after the act, from the callback's own captures
        HttpRequestId id = 0;
        int replies = 0, progressCalls = 0;
        bool cancelled = false, laterReplied = false;
        // The reply case uses a refused URL, which finishes without any progress call. The
        // progress cases need a real request, because their act happens when the first part of a
        // response is reported.
        id = http->Send(HttpRequest::Get(act == Act::DestroyFromReply ? refused : Url(At("/t/own"))),
                        [&, held](HttpReply) {
                            ++replies;
                            if (act == Act::DestroyFromReply) tearDown();
                            EXPECT_EQ(held.size(), 64u);
                        },
                        [&, held](float) {
                            ++progressCalls;
                            // Callbacks do not run inside Send(), so id has been assigned by now.
                            // The second Cancel() must return false, since the first has already
                            // ended the request.
                            if (act == Act::CancelFromProgress) cancelled = http->Cancel(id) && !http->Cancel(id);
                            if (act == Act::DestroyFromProgress) tearDown();
                            EXPECT_EQ(held.size(), 64u);
                        });
        // Sent second and expected to be answered only where the client survives the act of the
        // first request.
        http->Send(HttpRequest::Get(refused), [&](HttpReply) { laterReplied = true; });
        for (int frame = 0; frame < 10; ++frame) {
            // After a teardown the pointer is null and the wait is skipped, while the world keeps
            // stepping to show that nothing touches the old client.
            if (http) http->WaitForActivity(std::chrono::milliseconds(5));
            world.Step(1.0f / 60);
        }
        const int label = static_cast<int>(act);
        EXPECT_EQ(http == nullptr, act != Act::CancelFromProgress) << label;
        EXPECT_EQ(replies, act == Act::DestroyFromReply ? 1 : 0) << label;
        // Exactly one call, because cancelling or destroying from the first progress report must
        // prevent further ones.
        EXPECT_EQ(progressCalls, act == Act::DestroyFromReply ? 0 : 1) << label;
        EXPECT_EQ(laterReplied, act == Act::CancelFromProgress) << label;
        if (http) {
            EXPECT_TRUE(cancelled);
            EXPECT_EQ(http->Pending(), 0u);
            // The client is destroyed at the end of this pass but the world lives on, so it has to
            // be unregistered here if no callback did so.
            world.RemoveSystem(raw);
        }
    }
}

// Adds a server that serves one generated file from a temporary folder, so a download can be
// compared byte for byte with what was written.
class HttpDownloadTest : public HttpClientTest {
protected:
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    static std::filesystem::path Folder() { return std::filesystem::temp_directory_path() / ("quill-http-download-" + std::to_string(getpid())); }
    void SetUp() override {
        HttpClientTest::SetUp();
        std::filesystem::create_directories(Folder());
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the server starts.
        std::ofstream(Folder() / "bundle.bin", std::ios::binary) << content;
        ASSERT_TRUE(files.Start());
    }
    void TearDown() override { std::filesystem::remove_all(Folder()); }

    std::string content = MakeContent();
    // Gets only the folder's path here; SetUp() creates and fills the folder before it starts the
    // server.
    StandInServer files{{.jsonDirs = {Folder().string()}}};

    static std::string MakeContent() {
        std::string bytes(4 << 20, '\0');
        // The cast keeps the low 8 bits, so the bytes start 0, 16, 32, 49 and take on zero and
        // high values too. A body that was cut, shifted or handled as text would not match.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131) >> 3);
        return bytes;
    }
};

TEST_F(HttpDownloadTest, BytesArriveWholeAndProgressClimbsToOne) {
    std::vector<float> progress;
    auto outcome = std::make_shared<Outcome>();
    client.Send(HttpRequest::Get(files.JsonBase() + "/bundle.bin"),
                [&, outcome](HttpReply reply) {
                    EXPECT_FALSE(progress.empty());
                    // The last report has to be exactly 1 and must come before the reply, so a
                    // progress bar is full when the caller goes on.
                    EXPECT_EQ(progress.back(), 1.0f) << "progress reaches 1 before the reply";
                    outcome->reply = std::move(reply);
                },
                [&](float f) { progress.push_back(f); });
    ASSERT_TRUE(StepUntil([&] { return outcome->reply.has_value(); }));
    EXPECT_EQ(outcome->reply->status, 200);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not 4 MiB of binary data.
    EXPECT_TRUE(outcome->reply->body == content) << "body of " << outcome->reply->body.size() << " bytes differs";
    // Strictly greater, so a report that repeats the previous value fails as well as one that
    // falls back.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_GE(progress.front(), 0.0f);
}

}  // namespace
}  // namespace quill::net
