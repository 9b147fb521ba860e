// Masking credentials in a log line: every reply body goes through it twice (once as data, once
// as the success or failure line), on the main thread, so a large reply full of secret fields must
// cost time in proportion to its size.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/net/log_redaction.h"

namespace {

using quill::net::LogRedactor;

constexpr int64_t kLogins = 80000;  // two secret fields each

// The redactor as the API manager sets it up after a login: its secret fields and two tokens.
LogRedactor ManagerRedactor() {
    LogRedactor redactor;
    for (const char* field : {"access_token", "refresh_token", "fbAccessToken", "identityToken", "purchaseToken", "receiptData",
                              "Payload", "username", "password"})
        redactor.AddSecretField(field);
    redactor.AddSecret("eyJhbGciOiJIUzI1NiJ9.access.Zm9vYmFy");
    redactor.AddSecret("eyJhbGciOiJIUzI1NiJ9.refresh.YmF6cXV4");
    return redactor;
}

// A reply of 2.7 MB listing device logins: 160,000 secret fields with short values.
const std::string& Body() {
    static const std::string body = [] {
        std::string text = R"({"success":"true","data":[)";
        for (int64_t i = 0; i < kLogins; ++i) {
            const std::string value{static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26 % 26)};
            text += (i == 0 ? "" : ",") + std::string(R"({"username":")") + value + R"(","password":")" + value + R"("})";
        }
        return text + "]}";
    }();
    return body;
}

void RedactReplyFullOfSecretFields(benchmark::State& state) {
    const LogRedactor redactor = ManagerRedactor();
    for (auto _ : state) {
        std::string line = redactor.Redact(Body());
        benchmark::DoNotOptimize(line);
    }
    const int64_t fields = 2 * kLogins;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Body().size()));
    state.counters["fields"] = static_cast<double>(fields);
    state.counters["per_field"] = benchmark::Counter(static_cast<double>(fields), benchmark::Counter::kIsIterationInvariantRate |
                                                                                       benchmark::Counter::kInvert);
}
BENCHMARK(RedactReplyFullOfSecretFields)->Unit(benchmark::kMillisecond);

}  // namespace
