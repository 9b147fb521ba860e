/*
 * Computes retry delays that double with each counted attempt up to a cap, then shortens them by a
 * random share.
 */
#include "platform/net/socketio_backoff.h"

#include <algorithm>

namespace quill::net {

// Past this many attempts the delay is long at the cap; counting on would only risk overflow.
constexpr int kMaxCountedAttempts = 64;

Backoff::Backoff(const BackoffSettings& settings)
    : _settings(settings), _random(settings.seed) {
    _settings.initialDelay = std::max(_settings.initialDelay, std::chrono::milliseconds(1));
    // Runs after the initial delay is raised to at least 1 ms, so the cap is never below it.
    _settings.maxDelay = std::max(_settings.maxDelay, _settings.initialDelay);
    _settings.jitter = std::clamp(_settings.jitter, 0.0, 1.0);
}

std::chrono::milliseconds Backoff::NextDelay() {
    const auto cap = _settings.maxDelay.count();
    auto delay = _settings.initialDelay.count();
    // From 100 ms with a cap of 1000, four attempts double to 1600, which is then cut to 1000.
    for (int i = 0; i < _attempt && delay < cap; ++i) delay *= 2;
    delay = std::min(delay, cap);
    _attempt = std::min(_attempt + 1, kMaxCountedAttempts);
    if (_settings.jitter > 0) {
        std::uniform_real_distribution<double> share(0.0, _settings.jitter);
        delay -= static_cast<decltype(delay)>(static_cast<double>(delay) * share(_random));
    }
    return std::chrono::milliseconds(delay);
}

}  // namespace quill::net
