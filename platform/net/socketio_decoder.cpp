#include "platform/net/socketio_decoder.h"

#include "platform/engine/console.h"

namespace quill::net {
namespace {

// Events handed over at once: enough that the main thread's lock is taken once per run, few enough
// that handled events come back, to be freed here, while their memory is still warm in this
// thread's cache and the allocator's per-thread lists (runs of 16 beat runs of 64 by about 5% on
// the large benchmark event).
constexpr size_t kHandOverRun = 16;

}  // namespace

void SocketIoDecoder::Batch::Clear() {
    text.clear();
    entries.clear();
}

SocketIoDecoder::SocketIoDecoder() : _thread([this] { Run(); }) {}

SocketIoDecoder::~SocketIoDecoder() {
    Stop();
    {
        std::lock_guard lock(_queueMutex);
        _quit = true;
    }
    _queued.notify_one();
    _thread.join();
}

void SocketIoDecoder::Start(Deliver deliver) {
    std::lock_guard lock(_deliverMutex);
    _deliver = std::move(deliver);
}

void SocketIoDecoder::Decode(std::string_view frame) { Queue(frame, true, {}); }

void SocketIoDecoder::Pass(SocketIoEvent event) { Queue({}, false, std::move(event)); }

void SocketIoDecoder::Queue(std::string_view frame, bool isFrame, SocketIoEvent event) {
    std::unique_lock lock(_queueMutex);
    _batch.text.append(frame);
    _batch.entries.push_back({_batch.text.size(), isFrame, std::move(event)});
    const bool wake = _waiting;
    lock.unlock();
    if (wake) _queued.notify_one();
}

void SocketIoDecoder::Stop() {
    {
        std::lock_guard lock(_queueMutex);
        _batch.Clear();
        ++_session;
    }
    std::lock_guard lock(_deliverMutex);
    _deliver = nullptr;
}

void SocketIoDecoder::Run() {
    Batch batch;
    uint64_t session = 0;
    while (Take(batch, session)) {
        DeliverAll(batch, session);
        batch.Clear();
    }
}

// Waits for a batch and swaps it for the emptied one; false once the decoder is being destroyed.
bool SocketIoDecoder::Take(Batch& batch, uint64_t& session) {
    std::unique_lock lock(_queueMutex);
    _waiting = true;
    _queued.wait(lock, [this] { return _quit || !_batch.entries.empty(); });
    _waiting = false;
    if (_quit) return false;
    std::swap(batch, _batch);
    session = _session;
    return true;
}

void SocketIoDecoder::DeliverAll(Batch& batch, uint64_t session) {
    std::lock_guard lock(_deliverMutex);
    size_t begin = 0;
    for (Entry& entry : batch.entries) {
        if (!_deliver || _session != session) return _decoded.clear();  // stopped meanwhile
        if (std::optional<SocketIoEvent> event = EventOf(batch, entry, begin)) _decoded.push_back(std::move(*event));
        if (_decoded.size() == kHandOverRun) HandOver();
        begin = entry.end;
    }
    if (!_decoded.empty()) HandOver();
}

void SocketIoDecoder::HandOver() {
    _deliver(_decoded);
    _decoded.clear();
}

std::optional<SocketIoEvent> SocketIoDecoder::EventOf(const Batch& batch, Entry& entry, size_t begin) const {
    if (!entry.isFrame) return std::move(entry.event);
    const std::string_view frame = std::string_view(batch.text).substr(begin, entry.end - begin);
    IncomingPacket packet = DecodePacket(frame);
    if (packet.kind == IncomingPacket::Kind::Event) return std::move(packet.event);
    engine::Console::Warning(DroppedPacketLine(packet.text, frame));
    return std::nullopt;
}

}  // namespace quill::net
