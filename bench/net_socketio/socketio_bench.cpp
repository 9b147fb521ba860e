// Events per second received from the stand-in server and handed to a handler, from asking the
// server for a burst to the burst's last event handled: our client (events dispatched on the main
// thread frame by frame, as the game does) and, against the same server in the same run, Node's
// own socket.io client (node_client.js). compare.sh prints both and their ratio.

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/net/socketio_client.h"
#include "tests/support/blocking_https.h"
#include "tests/support/child_process.h"
#include "tests/support/stand_in_server.h"

namespace {

using nlohmann::json;
using quill::net::SocketIoClient;
using quill::net::SocketIoEvent;
using quill::net::SocketIoSettings;
using quill::test::SharedStandInServer;
using quill::test::StandInServer;

constexpr int kBurst = 20000;
constexpr int kRounds = 5;
constexpr auto kNodeRunLimit = std::chrono::seconds(120);

json Payload(const std::string& event) {
    std::ifstream in(QUILL_SOCKETIO_BENCH_DIR "/payloads.json");
    return json::parse(in, nullptr, false).value(event, json());
}

void Step(SocketIoClient& client, quill::engine::FrameClock& clock) {
    ++clock.frameCount;
    client.StepFrame(clock);
}

void BM_Quill(benchmark::State& state, const std::string& event) {
    StandInServer& server = SharedStandInServer();
    SocketIoSettings settings;
    settings.url = "wss://127.0.0.1:" + std::to_string(server.Port()) + "/socket.io/";
    settings.caFile = StandInServer::CaFile();
    SocketIoClient client(settings);
    quill::engine::FrameClock clock;
    int64_t received = 0;
    bool connected = false;
    client.On("connect", [&](const SocketIoEvent&) { connected = true; });
    client.On(event, [&](const SocketIoEvent& e) { received += e.payload.is_object() ? 1 : 0; });
    client.Connect();
    while (!connected) Step(client, clock);

    const std::string order = json{{"event", event}, {"payload", Payload(event)}, {"count", kBurst}}.dump();
    const std::string control = server.BaseUrl() + "/_control/realtime/emit";
    double serverMs = 0;
    for (auto _ : state) {
        const int64_t until = received + kBurst;
        // Ordered aside, so that frames go on while the burst arrives, as they do in the game.
        quill::test::BlockingReply reply;
        std::atomic<bool> failed{false};
        std::thread orderer([&] {
            reply = quill::test::BlockingHttps("POST", control, order, StandInServer::CaFile());
            failed = reply.status != 200;
        });
        while (received < until && !failed) Step(client, clock);
        orderer.join();
        if (reply.status != 200) return state.SkipWithError(("emit order failed: " + reply.body + reply.error).c_str());
        serverMs += json::parse(reply.body, nullptr, false).value("ms", 0.0);
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
    state.counters["events_per_second"] = benchmark::Counter(static_cast<double>(state.iterations() * kBurst),
                                                             benchmark::Counter::kIsRate);
    // How fast the server alone produced the bursts: no client can receive faster than this.
    state.counters["server_events_per_second"] =
        static_cast<double>(state.iterations() * kBurst) / (serverMs / 1000);
}

void BM_NodeSocketIoClient(benchmark::State& state, const std::string& event) {
    StandInServer& server = SharedStandInServer();
    const std::string log = std::string(QUILL_SOCKETIO_BENCH_OUT) + "/node_client_" + event + ".log";
    std::remove(log.c_str());
    for (auto _ : state) {
        quill::test::ChildProcess node;
        if (!node.Start({QUILL_NODE, QUILL_SOCKETIO_BENCH_DIR "/node_client.js", server.BaseUrl(),
                         StandInServer::CaFile(), event, std::to_string(kBurst), std::to_string(kRounds)},
                        log)) {
            return state.SkipWithError(node.Error().c_str());
        }
        const auto deadline = std::chrono::steady_clock::now() + kNodeRunLimit;
        while (node.Running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    json result = json::parse(text.str(), nullptr, false);
    if (!result.is_object() || !result.contains("eventsPerSecond")) {
        return state.SkipWithError(("node client: " + text.str()).c_str());
    }
    state.counters["events_per_second"] = result["eventsPerSecond"].get<double>();
}

BENCHMARK_CAPTURE(BM_Quill, GetMegaJackpot, std::string("GetMegaJackpot"))
    ->Iterations(kRounds)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NodeSocketIoClient, GetMegaJackpot, std::string("GetMegaJackpot"))
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quill, GetGameData, std::string("GetGameData"))
    ->Iterations(kRounds)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NodeSocketIoClient, GetGameData, std::string("GetGameData"))
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
