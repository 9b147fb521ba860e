// The decoding thread's share of each received event: a text frame decoded into the event a
// handler gets (the envelope, the JSON tree of the payload), then freed, as the client frees the
// events it has handed over. Per-event cost, no sockets; socketio_bench.cpp measures the whole path.

#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/net/socketio_packet.h"

namespace {

using quill::net::DecodePacket;
using quill::net::EncodeEvent;
using quill::net::IncomingPacket;

std::string Frame(const std::string& event) {
    std::ifstream in(QUILL_SOCKETIO_BENCH_DIR "/payloads.json");
    return EncodeEvent(event, nlohmann::json::parse(in, nullptr, false).value(event, nlohmann::json()));
}

// Decoded in runs and freed together, the way events pile up between two frames of the game.
void BM_DecodeEvent(benchmark::State& state, const std::string& event) {
    const std::string frame = Frame(event);
    constexpr size_t kRun = 64;
    std::vector<IncomingPacket> run;
    run.reserve(kRun);
    for (auto _ : state) {
        run.push_back(DecodePacket(frame));
        if (run.back().kind != IncomingPacket::Kind::Event) return state.SkipWithError("frame did not decode");
        if (run.size() == kRun) run.clear();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(frame.size()));
}

BENCHMARK_CAPTURE(BM_DecodeEvent, GetMegaJackpot, std::string("GetMegaJackpot"));
BENCHMARK_CAPTURE(BM_DecodeEvent, GetGameData, std::string("GetGameData"));

}  // namespace
