#include "platform/net/socketio_client.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/engine/console.h"
#include "tests/support/stand_in_realtime.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using quill::engine::ConsoleCapture;
using quill::engine::FrameClock;
using quill::net::SocketIoClient;
using quill::net::SocketIoEvent;
using quill::net::SocketIoSettings;
using quill::test::SharedStandInServer;
using quill::test::StandInRealtime;
using quill::test::StandInServer;

// A wait ends as soon as its condition holds, so this generous limit costs time only when a test
// fails.
constexpr auto kWaitLimit = 15s;

// One received event as a handler saw it.
struct Seen {
    std::string name;
    json payload;
    // The frame whose deliveries ran the handler, which lets a test tell a later frame from the
    // one it acted in.
    int64_t frame;
    bool connected;  // IsConnected() inside the handler
};

// Runs the client's deliveries frame by frame, as the World's Deliveries phase does, and records
// what reached the handlers it was told to listen for.
class Frames {
public:
    explicit Frames(SocketIoClient& client) : _client(&client) {}

    // The client is gone: frames go on without it.
    void Forget() { _client = nullptr; }

    // The handlers capture this object, so it has to stay alive for as long as the client is
    // stepped.
    void Listen(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            _client->On(name, [this](const SocketIoEvent& e) {
                seen.push_back({e.name, e.payload, _clock.frameCount, _client->IsConnected()});
            });
        }
    }

    // The count rises before the deliveries, so an event handed over here carries a higher number
    // than Frame() returned before the step. A handler may call Forget and destroy the client
    // during StepFrame, which is why nothing after that call touches it.
    void Step() {
        ++_clock.frameCount;
        _clock.deltaTime = _clock.unscaledDeltaTime = 1.0f / 60;
        if (_client != nullptr) _client->StepFrame(_clock);
    }

    // Steps frames (a network-paced 2 ms apart) until done() holds or the limit passes.
    template <class Done>
    bool Until(Done done, std::chrono::milliseconds limit = kWaitLimit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the first step, so one that already holds runs no frame
        // and returns true at once.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(2ms);
            Step();
        }
        return true;
    }

    void StepFor(std::chrono::milliseconds span) {
        // The condition never holds, so Until keeps stepping for the whole span, and its false
        // result is expected and ignored.
        Until([] { return false; }, span);
    }

    size_t Count(const std::string& name) const {
        return std::count_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.name == name; });
    }
    // Counts from the start of the recording, not from this call. Waiting for a reconnect
    // therefore takes times = 2, since the first connect alone would satisfy the default at once.
    bool UntilSeen(const std::string& name, size_t times = 1) {
        return Until([&] { return Count(name) >= times; });
    }
    // Returns the newest match, or null if there is none. The pointer leads into seen, so it may
    // dangle once a further step records another event.
    const Seen* Last(const std::string& name) const {
        for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
            if (it->name == name) return &*it;
        }
        return nullptr;
    }
    int64_t Frame() const { return _clock.frameCount; }

    std::vector<Seen> seen;

private:
    // Null after Forget; Step then only advances the clock.
    SocketIoClient* _client;
    FrameClock _clock;
};

SocketIoSettings SettingsFor(const std::string& url, std::string caFile = StandInServer::CaFile()) {
    SocketIoSettings settings;
    settings.url = url;
    settings.caFile = std::move(caFile);
    settings.connectTimeout = 3000ms;
    // The first wait, the cap, no jitter and the seed. Without jitter the waits are exact, 50,
    // 100, 200, 400 and then 400 ms again, so tests can look for them in the log.
    settings.reconnect = {50ms, 400ms, 0.0, 0};
    return settings;
}

// Tests on the binary's shared server, which none of them stops or reconfigures.
class SocketIoOnSharedServer : public testing::Test {
protected:
    // The server outlives the single test, so connections and emits left by earlier tests would
    // otherwise be counted in this one. A failed assertion here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        realtime.ClearRecords();
    }

    // A connected client that records the given events.
    void ConnectAndListen(std::initializer_list<std::string> names) {
        // Listening starts before Connect so that the connect event is recorded too. A test that
        // calls this begins with one "connect" already in seen.
        frames.Listen({"connect", "disconnect"});
        frames.Listen(names);
        client.Connect();
        ASSERT_TRUE(frames.UntilSeen("connect"));
    }

    // The order of these members matters: realtime uses the server, the client takes its address
    // from realtime, and frames points at the client.
    StandInServer& server = SharedStandInServer();
    StandInRealtime realtime{server};
    SocketIoClient client{SettingsFor(realtime.Url("playerId=7"))};
    Frames frames{client};
};

TEST_F(SocketIoOnSharedServer, ConnectedOnlyOnceTheJoinIsAnswered) {
    frames.Listen({"connect"});
    client.Connect();
    client.Connect();
    // No frame has been stepped yet, and a connection that is still being opened does not count as
    // connected.
    EXPECT_FALSE(client.IsConnected());
    ASSERT_TRUE(frames.UntilSeen("connect"));
    EXPECT_TRUE(frames.seen[0].connected) << "the connect handler may emit its join at once";
    EXPECT_TRUE(client.IsConnected());

    // Leaves time for a second socket or a second connect event to show up before they are
    // counted.
    frames.StepFor(200ms);
    EXPECT_EQ(frames.Count("connect"), 1u);
    json connections = realtime.Connections();
    ASSERT_EQ(connections.size(), 1u) << "a second Connect opened a second socket";
    // The caller's playerId has to survive next to the EIO and transport parameters of the
    // handshake.
    EXPECT_EQ(connections[0]["query"], (json{{"playerId", "7"}, {"EIO", "4"}, {"transport", "websocket"}}));
}

TEST_F(SocketIoOnSharedServer, EmitsReachTheServerAndItsAnswersTheHandlers) {
    // The server answers joins of a signed-in player only, and the room's data for the room entered.
    client.SetAuth({{"token", realtime.Session("1001", "101")}});
    client.On("connect", [&](const SocketIoEvent&) { client.Emit("GetLobbyData", {{"playerId", "1001"}}); });
    frames.Listen({"GetMegaJackpot", "GetThemeJackpot", "GetGameData"});
    client.Connect();
    ASSERT_TRUE(frames.UntilSeen("GetThemeJackpot"));
    ASSERT_TRUE(frames.Last("GetMegaJackpot"));
    EXPECT_TRUE(frames.Last("GetMegaJackpot")->payload["megaJackpot"]["megaJackpotAmt"].is_string());

    client.Emit("GetGameData", {{"roomId", "101"}, {"playerId", "1001"}});
    ASSERT_TRUE(frames.UntilSeen("GetGameData"));
    EXPECT_EQ(frames.Last("GetGameData")->payload["roomId"], "101");
    EXPECT_TRUE(frames.Last("GetGameData")->payload["roomJackpotDetail"].contains("themeJackpot1"));

    json emits = realtime.Emits();
    ASSERT_EQ(emits.size(), 2u);
    EXPECT_EQ(emits[0]["event"], "GetLobbyData");
    EXPECT_EQ(emits[0]["payload"], (json{{"playerId", "1001"}}));
    EXPECT_EQ(emits[1]["payload"], (json{{"roomId", "101"}, {"playerId", "1001"}}));
    EXPECT_EQ(realtime.Connections()[0]["playerId"], "1001") << "the join carried the token";
}

TEST_F(SocketIoOnSharedServer, AJoinWithATokenOfNoSessionIsRefused) {
    client.SetAuth({{"token", "no-such-session"}});
    frames.Listen({"connect", "connect_error"});
    client.Connect();
    ASSERT_TRUE(frames.UntilSeen("connect_error"));
    EXPECT_EQ(frames.Last("connect_error")->payload["message"], "invalid session token");
    EXPECT_EQ(frames.Count("connect"), 0u);
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(SocketIoOnSharedServer, PushedEventsArriveInOrderInALaterFrame) {
    ConnectAndListen({"GetMessage", "GetMegaJackpotResult"});
    const json message = {{"success", "true"}, {"message", json::array({{{"msgType", "1"}, {"header", "Hi"}}})}};
    // The amount is larger than a signed 64-bit integer can hold and travels as text, so no digit
    // may change on the way.
    const json result = {{"playerGiftId", "g1"}, {"rank", "2"}, {"amount", "12345678901234567890"}};
    // Marks where the pushed events will begin, since the connect event is already in seen.
    const size_t before = frames.seen.size();
    const int64_t pushedIn = frames.Frame();
    realtime.EmitAll(json::array({{{"event", "GetMessage"}, {"payload", message}},
                                  {{"event", "GetMegaJackpotResult"}, {"payload", result}},
                                  {{"event", "GetMessage"}, {"payload", {{"success", "true"}}}}}));
    EXPECT_EQ(frames.seen.size(), before) << "nothing is handed over outside a frame's deliveries";

    ASSERT_TRUE(frames.UntilSeen("GetMessage", 2));
    std::vector<Seen> pushed(frames.seen.begin() + static_cast<long>(before), frames.seen.end());
    ASSERT_EQ(pushed.size(), 3u);
    EXPECT_EQ(pushed[0].payload, message);
    EXPECT_EQ(pushed[1].name, "GetMegaJackpotResult");
    EXPECT_EQ(pushed[1].payload, result);
    EXPECT_EQ(pushed[2].payload, (json{{"success", "true"}}));
    EXPECT_GT(pushed[0].frame, pushedIn);
}

TEST_F(SocketIoOnSharedServer, TheHandlerRegisteredAtDeliveryDecides) {
    ConnectAndListen({"late"});
    // The handler is looked up when an event is handed over, not when it is received. This one
    // removes "late" and adds "next" while both may already be waiting, and also checks that Off
    // accepts a name without a handler.
    client.On("swap", [&](const SocketIoEvent&) {
        client.Off("late");
        client.Off("never registered");
        frames.Listen({"next"});
    });
    realtime.EmitAll(json::array({{{"event", "swap"}}, {{"event", "late"}}, {{"event", "next"}}}));
    ASSERT_TRUE(frames.UntilSeen("next"));
    // Events keep their order, so once "next" has been seen, "late" has had its turn and was
    // dropped.
    EXPECT_EQ(frames.Count("late"), 0u);
}

TEST_F(SocketIoOnSharedServer, MalformedPacketsAreDroppedAndTheSessionGoesOn) {
    ConnectAndListen({"after"});
    ConsoleCapture capture;
    // Eleven text packets and one binary frame. Eight lines about dropped packets are expected and
    // one about the binary frame, so some of the text packets pass without such a line.
    realtime.SendRaw(json::array({"42not json", "4", "9", "42[1]", "43[1]", R"(42/admin,["x",{}])", "0{}", "",
                                  R"(40{"sid":"again"})", "3", "6", json{{"binary", "AAEC"}}}));
    // Sent behind the odd packets, so its arrival shows that the client has worked through them
    // and still delivers.
    realtime.Emit("after", {{"ok", "1"}});
    ASSERT_TRUE(frames.UntilSeen("after"));
    EXPECT_EQ(capture.Count("packet dropped"), 8u) << capture.Text();
    EXPECT_EQ(capture.Count("binary frame"), 1u) << capture.Text();
    // A repeated join answer, the packet starting with 40, must not raise a second connect event.
    EXPECT_EQ(frames.Count("connect"), 1u);
    EXPECT_EQ(frames.Count("disconnect"), 0u);
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(SocketIoOnSharedServer, CloseStopsDeliveriesAndReconnectsUntilConnectAgain) {
    ConnectAndListen({"after"});
    client.On("stop", [&](const SocketIoEvent&) {
        // Recorded by hand because this handler also has to close the client, which the handlers
        // made by Listen do not do.
        frames.seen.push_back({"stop", nullptr, frames.Frame(), false});
        client.Close();
    });
    // Both events go out together, so "after" may already be waiting in the client when the
    // handler of "stop" closes it.
    realtime.EmitAll(json::array({{{"event", "stop"}}, {{"event", "after"}}}));
    ASSERT_TRUE(frames.UntilSeen("stop"));
    // A second Close on a closed client has to change nothing.
    client.Close();
    EXPECT_FALSE(client.IsConnected());
    ASSERT_TRUE(frames.Until([&] { return realtime.Clients() == 0; })) << "the server never saw the client leave";

    // Ten times the first reconnect wait of 50 ms, so a client that still meant to reconnect would
    // have done so. A Close by the caller raises no disconnect event either.
    frames.StepFor(500ms);
    EXPECT_EQ(frames.Count("after"), 0u) << "an event received before Close was handed over after it";
    EXPECT_EQ(frames.Count("disconnect"), 0u);
    EXPECT_EQ(realtime.Connections().size(), 1u) << "the client reconnected after Close";

    client.Connect();
    ASSERT_TRUE(frames.UntilSeen("connect", 2));
    EXPECT_EQ(realtime.Connections().size(), 2u);
}

TEST_F(SocketIoOnSharedServer, DestroyingAConnectedClientLeavesTheServer) {
    {
        // This client is still connected when the scope ends, so its destructor alone has to end
        // the session.
        SocketIoClient other(SettingsFor(realtime.Url()));
        Frames otherFrames(other);
        otherFrames.Listen({"connect"});
        other.Connect();
        ASSERT_TRUE(otherFrames.UntilSeen("connect"));
        ASSERT_EQ(realtime.Clients(), 1u);
    }
    // The fixture's own client never connected. Stepping it here merely passes the time until the
    // server notices the departure.
    EXPECT_TRUE(frames.Until([&] { return realtime.Clients() == 0; }));
}

TEST_F(SocketIoOnSharedServer, AHandlerMayDestroyTheClient) {
    auto other = std::make_unique<SocketIoClient>(SettingsFor(realtime.Url()));
    Frames otherFrames(*other);
    otherFrames.Listen({"connect", "after"});
    // The client is destroyed while its own StepFrame is running this handler. StepFrame then has
    // to return without touching the object or handing over the waiting "after".
    other->On("logout", [&](const SocketIoEvent&) {
        // Without this the next Step would call StepFrame on a destroyed client.
        otherFrames.Forget();
        other.reset();
    });
    other->Connect();
    ASSERT_TRUE(otherFrames.UntilSeen("connect"));
    realtime.EmitAll(json::array({{{"event", "logout"}}, {{"event", "after"}}}));
    std::this_thread::sleep_for(50ms);  // both arrive before the frame that hands them over
    ASSERT_TRUE(otherFrames.Until([&] { return other == nullptr; }));
    otherFrames.StepFor(50ms);
    EXPECT_EQ(otherFrames.Count("after"), 0u);
    EXPECT_TRUE(frames.Until([&] { return realtime.Clients() == 0; })) << "the server never saw the client leave";
}

struct RefusedCase {
    // Becomes part of the test's name, where googletest accepts only letters, digits and
    // underscores.
    const char* label;
    std::string host;
    // The authority the client trusts, not the one that signed the server's certificate.
    std::string caFile;
};

class SocketIoRefusesUnverifiedServers : public testing::TestWithParam<RefusedCase> {};

TEST_P(SocketIoRefusesUnverifiedServers, NeverConnects) {
    StandInServer& server = SharedStandInServer();
    StandInRealtime realtime(server);
    realtime.ClearRecords();
    ConsoleCapture capture;
    SocketIoClient client(SettingsFor(
        "wss://" + GetParam().host + ":" + std::to_string(server.Port()) + "/socket.io/", GetParam().caFile));
    Frames frames(client);
    frames.Listen({"connect"});
    client.Connect();
    // Two announced retries show that a failed certificate check is tried again like other
    // failures and does not succeed the second time.
    ASSERT_TRUE(frames.Until([&] { return capture.Count("reconnecting in") >= 2; })) << capture.Text();
    EXPECT_TRUE(capture.Contains("certificate verify failed")) << capture.Text();
    EXPECT_EQ(frames.Count("connect"), 0u);
    EXPECT_FALSE(client.IsConnected());
    // The refusal comes during the TLS handshake, before a websocket request could reach the
    // server and be recorded.
    EXPECT_TRUE(realtime.Connections().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Certificates, SocketIoRefusesUnverifiedServers,
    testing::Values(RefusedCase{"UnknownAuthority", "127.0.0.1", StandInServer::UntrustedCaFile()},
                    // 127.1 reaches the same server, but the certificate names only 127.0.0.1 and localhost.
                    RefusedCase{"NameNotInCertificate", "127.1", StandInServer::CaFile()}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SocketIoClient, AFailedUpgradeIsLoggedWithoutTheQuery) {
    const std::string at = "wss://127.0.0.1:" + std::to_string(SharedStandInServer().Port()) + "/no-socket-here/";
    ConsoleCapture capture;
    SocketIoClient client(SettingsFor(at + "?playerId=7&token=query-secret-1"));
    Frames frames(client);
    client.Connect();
    ASSERT_TRUE(frames.Until([&] { return capture.Contains("reconnecting in"); })) << capture.Text();
    // The address appears twice, once in the outer message and once in the upgrade error inside
    // it, and in both places the query has to be cut off.
    EXPECT_TRUE(capture.Contains("could not connect to " + at + ": websocket upgrade at " + at + ":")) << capture.Text();
    EXPECT_FALSE(capture.Contains("query-secret-1")) << capture.Text();
}

// A listener that takes connections into its backlog and never says a word.
class SilentListener {
public:
    // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
    // reads it back. If a step fails, _port stays 0, which the test checks for. Nothing calls
    // accept: the kernel completes the TCP connection by itself, so the client connects and then
    // waits for a TLS answer that never comes.
    SilentListener() {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (bind(_fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(_fd, 8) == 0 &&
            getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            _port = ntohs(address.sin_port);
        }
    }
    ~SilentListener() { close(_fd); }
    int Port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
};

TEST(SocketIoClient, AServerThatNeverAnswersTimesOutAndIsTriedAgain) {
    SilentListener listener;
    ASSERT_NE(listener.Port(), 0);
    ConsoleCapture capture;
    SocketIoSettings settings = SettingsFor("wss://127.0.0.1:" + std::to_string(listener.Port()));
    // Shorter than the usual 3000 ms because the test has to sit through more than one timeout.
    settings.connectTimeout = 300ms;
    SocketIoClient client(settings);
    Frames frames(client);
    client.Connect();
    ASSERT_TRUE(frames.Until([&] { return capture.Contains("attempt 2"); })) << capture.Text();
    EXPECT_TRUE(capture.Contains("timed out after 300 ms")) << capture.Text();
    EXPECT_FALSE(client.IsConnected());
}

TEST(SocketIoClient, AnAddressItCannotSpeakToIsRefusedWithoutConnecting) {
    ConsoleCapture capture;
    SocketIoClient client(SettingsFor("https://127.0.0.1:1/socket.io/"));
    // No frame is stepped in this test, so the refusal has to be logged by Connect itself, and the
    // unsent event by Emit.
    client.Connect();
    client.Emit("GetLobbyData", {{"playerId", "7"}});
    EXPECT_TRUE(capture.Contains("cannot connect: the socket.io address must be ws:// or wss://")) << capture.Text();
    EXPECT_TRUE(capture.Contains("\"GetLobbyData\" not sent")) << capture.Text();
    EXPECT_FALSE(client.IsConnected());
}

// Tests that stop, restart or retune their own server.
class SocketIoOnOwnServer : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }

    StandInServer server;
    StandInRealtime realtime{server};
};

TEST_F(SocketIoOnOwnServer, ReconnectsWithBackoffAfterARestartAndJoinsAgain) {
    SocketIoClient client(SettingsFor(realtime.Url()));
    Frames frames(client);
    frames.Listen({"disconnect"});
    // Registered by hand because the handler has to send its join as well as record the event, as
    // a game would after every connect.
    client.On("connect", [&](const SocketIoEvent& e) {
        frames.seen.push_back({e.name, e.payload, frames.Frame(), client.IsConnected()});
        client.Emit("GetLobbyData", {{"playerId", "7"}});
    });
    client.Connect();
    ASSERT_TRUE(frames.UntilSeen("connect"));

    // Starts after the first connect, so the log holds only what follows the loss of the server.
    ConsoleCapture capture;
    server.Stop();
    ASSERT_TRUE(frames.UntilSeen("disconnect"));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_FALSE(frames.Last("disconnect")->connected);
    // Emitted while disconnected, so it has to be discarded. The payload "lost" would give it away
    // if it turned up later.
    client.Emit("GetLobbyData", {{"playerId", "lost"}});
    // The fifth attempt is the first to repeat a wait: 50 doubles to 100, 200 and 400, and the cap
    // then holds it at 400.
    ASSERT_TRUE(frames.Until([&] { return capture.Contains("(attempt 5)"); })) << capture.Text();
    for (const char* wait : {"in 50 ms (attempt 1)", "in 100 ms (attempt 2)", "in 200 ms (attempt 3)",
                             "in 400 ms (attempt 4)", "in 400 ms (attempt 5)"}) {
        EXPECT_TRUE(capture.Contains(wait)) << wait << "\n" << capture.Text();
    }

    ASSERT_TRUE(server.Start()) << "the server did not come back on its port";
    ASSERT_TRUE(frames.UntilSeen("connect", 2));
    EXPECT_TRUE(client.IsConnected());
    ASSERT_TRUE(frames.Until([&] { return realtime.Emits().size() >= 1; }));
    // The join has arrived by now; the extra time would let a wrongly queued emit follow it.
    frames.StepFor(100ms);
    json emits = realtime.Emits();
    ASSERT_EQ(emits.size(), 1u) << "only the fresh join is sent, nothing queued while away: " << emits.dump();
    EXPECT_EQ(emits[0]["payload"], (json{{"playerId", "7"}}));

    // The server ending the session counts as a loss too; the wait starts over from the first.
    capture.Clear();
    realtime.DisconnectAll();
    ASSERT_TRUE(frames.UntilSeen("connect", 3));
    EXPECT_EQ(frames.Count("disconnect"), 2u);
    EXPECT_TRUE(capture.Contains("in 50 ms (attempt 1)")) << capture.Text();
}

TEST_F(SocketIoOnOwnServer, AnswersPingsAndNoticesAServerThatFallsSilent) {
    // Set before connecting because the handshake tells the client both times: a ping every 150 ms
    // and 100 ms of grace.
    realtime.SetHeartbeat(150, 100);
    SocketIoClient client(SettingsFor(realtime.Url()));
    Frames frames(client);
    frames.Listen({"connect", "disconnect"});
    client.Connect();
    ASSERT_TRUE(frames.UntilSeen("connect"));
    // Spans several ping intervals, so a client that left pings unanswered would have been
    // disconnected by now.
    frames.StepFor(1000ms);
    // Last gives null while no disconnect was recorded, but googletest evaluates the streamed text
    // only if the check fails, and then there is one.
    EXPECT_EQ(frames.Count("disconnect"), 0u) << "the server gave up on pongs: " << frames.Last("disconnect")->payload;

    realtime.Silence();
    ASSERT_TRUE(frames.UntilSeen("disconnect"));
    // The client allows the ping interval plus the grace time, 150 + 100 = 250 ms, before it
    // treats the silent server as lost.
    EXPECT_EQ(frames.Last("disconnect")->payload["reason"], "no heartbeat from the server for 250 ms");
    ASSERT_TRUE(frames.UntilSeen("connect", 2));
}

}  // namespace
