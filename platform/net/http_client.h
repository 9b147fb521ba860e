#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/frame_system.h"
#include "platform/net/http_request.h"

namespace quill::net {

struct HttpSettings {
    std::chrono::milliseconds connectTimeout{10'000};
    // Here and per request, a total timeout below 1 ms counts as 1 ms (per request, 0 beside a
    // stall timeout sets no total limit): a request always has a limit.
    std::chrono::milliseconds totalTimeout{30'000};
    std::string caFile;  // the CA bundle that verifies servers; empty: the system's
};

using HttpRequestId = uint64_t;

// The HTTP(S) client of the main thread. Requests run side by side over kept-alive connections;
// the client is stepped once per frame in the Deliveries phase and hands replies and download
// progress to their callbacks there, always in a frame later than the one that sent them (by
// the clock of the frame loop that steps it), never inside Send. Servers are always verified;
// redirects are not followed; only http and https are spoken.
//
//     HttpClient http(world.clock(), settings);
//     world.AddSystem(engine::FramePhase::Deliveries, &http);
class HttpClient final : public engine::FrameSystem {
public:
    using ReplyCallback = std::function<void(HttpReply reply)>;
    using ProgressCallback = std::function<void(float fraction)>;  // 0..1, 0 while the size is unknown

    explicit HttpClient(const engine::FrameClock& clock, HttpSettings settings = {});
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A refused URL or a header with a line break is not sent: it is logged, and its failed
    // reply (TransportError::Refused) is delivered like any other.
    HttpRequestId Send(HttpRequest request, ReplyCallback onReply, ProgressCallback onProgress = {});
    // The request's callbacks never run after this; false when it was not pending. Callbacks may
    // cancel any request, their own included, and may destroy the client.
    bool Cancel(HttpRequestId id);
    size_t Pending() const;

    void StepFrame(const engine::FrameClock& clock) override;
    // Blocks until a transfer has something to do or the limit passes; for headless frame loops
    // that would otherwise spin.
    void WaitForActivity(std::chrono::milliseconds limit);

    const HttpSettings& Settings() const { return _settings; }

private:
    struct Impl;
    const engine::FrameClock& _clock;
    HttpSettings _settings;
    std::unique_ptr<Impl> _impl;
};

}  // namespace quill::net
