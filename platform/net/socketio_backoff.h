#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace quill::net {

struct BackoffSettings {
    std::chrono::milliseconds initialDelay{500};
    std::chrono::milliseconds maxDelay{10000};
    // Share of each delay that is drawn at random (0 = none, 1 = anywhere from 0 to the delay),
    // so that many clients that lost the same server do not all come back in the same instant.
    double jitter = 0.5;
    uint32_t seed = 0;
};

// The wait before each reconnect attempt: doubling from the initial delay up to the cap, then
// staying there; jitter only ever shortens a wait, so the cap holds.
class Backoff {
public:
    explicit Backoff(const BackoffSettings& settings);

    std::chrono::milliseconds NextDelay();
    void Reset() { _attempt = 0; }
    int Attempt() const { return _attempt; }

private:
    BackoffSettings _settings;
    int _attempt = 0;
    std::mt19937 _random;
};

}  // namespace quill::net
