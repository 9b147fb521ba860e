#include "platform/net/socketio_decoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/console.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using quill::engine::ConsoleCapture;
using quill::net::EncodeEvent;
using quill::net::SocketIoDecoder;
using quill::net::SocketIoEvent;

// What the decoding thread delivered, read from the test's thread.
class Delivered {
public:
    // A pause in each hand-over keeps the decoding thread busy while the test queues behind it.
    SocketIoDecoder::Deliver Sink(std::chrono::milliseconds pause = 0ms) {
        return [this, pause](std::vector<SocketIoEvent>& events) {
            std::this_thread::sleep_for(pause);
            std::lock_guard lock(_mutex);
            std::move(events.begin(), events.end(), std::back_inserter(_events));
            _changed.notify_all();
        };
    }

    bool WaitFor(size_t count) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, 10s, [&] { return _events.size() >= count; });
    }

    std::vector<std::string> Names() {
        std::lock_guard lock(_mutex);
        std::vector<std::string> names;
        for (const SocketIoEvent& event : _events) names.push_back(event.name);
        return names;
    }

    size_t Count() {
        std::lock_guard lock(_mutex);
        return _events.size();
    }

    json PayloadOf(size_t index) {
        std::lock_guard lock(_mutex);
        return _events.at(index).payload;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<SocketIoEvent> _events;
};

TEST(SocketIoDecoder, DeliversFramesAndPassedEventsInTheOrderQueuedAndDropsMalformedFrames) {
    Delivered delivered;
    SocketIoDecoder decoder;
    decoder.Start(delivered.Sink());
    ConsoleCapture capture;
    decoder.Pass({"connect", nullptr});
    decoder.Decode(EncodeEvent("first", {{"amount", "1.50"}, {"list", {1, 2}}}));
    decoder.Decode("42not json");
    decoder.Decode(R"(42["second"])");
    decoder.Decode(R"(42/admin,["elsewhere",{}])");
    decoder.Pass({"disconnect", {{"reason", "gone"}}});
    decoder.Decode(R"(4217["acked",{"n":3}])");
    ASSERT_TRUE(delivered.WaitFor(5));
    EXPECT_EQ(delivered.Names(), (std::vector<std::string>{"connect", "first", "second", "disconnect", "acked"}));
    EXPECT_EQ(delivered.PayloadOf(1), (json{{"amount", "1.50"}, {"list", {1, 2}}}));
    EXPECT_TRUE(delivered.PayloadOf(2).is_null());
    EXPECT_EQ(delivered.PayloadOf(4), (json{{"n", 3}}));
    EXPECT_EQ(capture.Count("packet dropped"), 2u) << capture.Text();
    EXPECT_TRUE(capture.Contains("42not json")) << capture.Text();
}

TEST(SocketIoDecoder, AfterStopNothingQueuedBeforeIsDeliveredAndAStartTakesOnlyNewFrames) {
    Delivered before;
    Delivered after;
    SocketIoDecoder decoder;
    decoder.Start(before.Sink(5ms));
    const std::string frame = EncodeEvent("burst", {{"rows", json::array({"a", "b", "c", "d"})}});
    constexpr size_t kQueued = 1000;
    for (size_t i = 0; i < kQueued; ++i) decoder.Decode(frame);
    decoder.Stop();
    const size_t deliveredByStop = before.Count();
    decoder.Start(after.Sink());
    decoder.Decode(EncodeEvent("fresh", nullptr));
    ASSERT_TRUE(after.WaitFor(1));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(before.Count(), deliveredByStop) << "an event queued before Stop was delivered after it";
    EXPECT_LT(deliveredByStop, kQueued / 2) << "Stop dropped little (the burst was delivered before Stop ran)";
    EXPECT_EQ(after.Names(), std::vector<std::string>{"fresh"});
}

TEST(SocketIoDecoder, DestroyedWithFramesQueuedItStopsAndJoins) {
    Delivered delivered;
    {
        SocketIoDecoder decoder;
        decoder.Start(delivered.Sink(5ms));
        const std::string frame = EncodeEvent("burst", {{"n", 1}});
        for (int i = 0; i < 1000; ++i) decoder.Decode(frame);
    }
    const size_t count = delivered.Count();
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(delivered.Count(), count);
    EXPECT_LT(count, 500u);
}

}  // namespace
