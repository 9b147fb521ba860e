// Requests per second of the HTTP client on one kept-alive loopback connection to the stand-in
// server, one request at a time, each reply awaited frame by frame as the game does.
// bench/net_http/compare.sh runs it beside Node's own HTTPS client against the same server.

#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/net/http_client.h"
#include "tests/support/bench_target.h"

namespace {

using quill::net::HttpClient;
using quill::net::HttpReply;
using quill::net::HttpRequest;
using quill::net::HttpSettings;

constexpr const char* kPath = "/graph/me?access_token=fb-token-fiona";

void BM_KeepAliveGet(benchmark::State& state) {
    quill::test::BenchTarget target = quill::test::BenchServer();
    quill::engine::FrameClock clock;
    HttpClient client{clock, HttpSettings{.caFile = target.caFile}};
    const std::string url = target.baseUrl + kPath;
    int64_t failures = 0;
    for (auto _ : state) {
        std::optional<HttpReply> reply;
        client.Send(HttpRequest::Get(url), [&reply](HttpReply r) { reply = std::move(r); });
        while (!reply) {
            client.WaitForActivity(std::chrono::milliseconds(50));
            ++clock.frameCount;
            client.StepFrame(clock);
        }
        failures += reply->status == 200 ? 0 : 1;
    }
    state.SetItemsProcessed(state.iterations());
    if (failures > 0) state.SkipWithError("some requests failed");
}
BENCHMARK(BM_KeepAliveGet)->MinTime(2.0)->UseRealTime();

}  // namespace
