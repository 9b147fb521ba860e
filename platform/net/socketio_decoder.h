#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/net/socketio_packet.h"

namespace quill::net {

// The socket.io client's decoding stage: a thread of its own that turns received event frames
// into events, so that the network thread only reads while the trees are built. Frames and the
// events made without decoding (the connection's own "connect", "disconnect") leave it in the
// order they came in. Start, Decode, Pass and Stop are called from one thread (the network
// thread); deliver runs on the decoding thread and gets the events in short runs, so that the
// hand-over to the main thread takes one lock per run rather than one per event.
class SocketIoDecoder {
public:
    // Moves the events out of `events` (left moved-from: the decoder clears it).
    using Deliver = std::function<void(std::vector<SocketIoEvent>& events)>;

    SocketIoDecoder();
    ~SocketIoDecoder();  // drops what is queued and joins the thread
    SocketIoDecoder(const SocketIoDecoder&) = delete;
    SocketIoDecoder& operator=(const SocketIoDecoder&) = delete;

    // Where the events go from now on.
    void Start(Deliver deliver);
    // Queues a copy of an event frame ("42..."); a frame that turns out malformed is dropped with
    // a log line.
    void Decode(std::string_view frame);
    // Queues an event that needs no decoding, behind the frames queued before it.
    void Pass(SocketIoEvent event);
    // Drops what is queued and waits for a delivery under way: once it returns, deliver is not
    // called again until the next Start.
    void Stop();

private:
    // A frame lies in the batch's text, from the end of the one before it to `end`; an event
    // passed through has no frame.
    struct Entry {
        size_t end = 0;
        bool isFrame = false;
        SocketIoEvent event;
    };
    // What came in while the decoding thread was busy. Two batches take turns, so that their
    // storage serves again instead of being asked for afresh.
    struct Batch {
        std::string text;
        std::vector<Entry> entries;
        void Clear();
    };

    void Queue(std::string_view frame, bool isFrame, SocketIoEvent event);
    void Run();
    bool Take(Batch& batch, uint64_t& session);
    void DeliverAll(Batch& batch, uint64_t session);
    void HandOver();
    std::optional<SocketIoEvent> EventOf(const Batch& batch, Entry& entry, size_t begin) const;

    std::mutex _queueMutex;
    std::condition_variable _queued;
    Batch _batch;          // under _queueMutex
    bool _waiting = false;  // under _queueMutex: the decoding thread sleeps, Queue must wake it
    bool _quit = false;     // under _queueMutex
    std::atomic<uint64_t> _session{0};  // bumped by Stop (under _queueMutex): older batches are dropped

    std::mutex _deliverMutex;  // held while a batch is delivered, so that Stop can wait for it
    Deliver _deliver;          // under _deliverMutex
    std::vector<SocketIoEvent> _decoded;  // under _deliverMutex: the run not yet handed over

    std::thread _thread;  // last: started once everything above exists
};

}  // namespace quill::net
