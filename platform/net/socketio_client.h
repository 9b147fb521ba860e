#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/frame_system.h"
#include "platform/net/socketio_connection.h"
#include "platform/net/socketio_url.h"

namespace quill::net {

// The socket.io client the game uses: Engine.IO 4 over a websocket, the default namespace only.
// Received events are queued by the decoding thread and handed to the handlers on the main thread
// when the frame's deliveries run (register it for FramePhase::Deliveries), never inside the call
// that caused them. Everything here is called from the main thread.
class SocketIoClient final : public engine::FrameSystem {
public:
    using Handler = std::function<void(const SocketIoEvent& event)>;

    explicit SocketIoClient(SocketIoSettings settings);
    ~SocketIoClient() override;  // closes, then joins the network and decoding threads
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    // Starts connecting, and reconnecting after every loss, until Close. Idempotent.
    void Connect();
    // Leaves the server, stops reconnecting and drops undelivered events: no handler runs for
    // anything received before. Idempotent; Connect starts afresh.
    void Close();
    // True from the frame that delivers "connect" (the server answered the join) to the frame
    // that delivers "disconnect" or to Close.
    bool IsConnected() const { return _connected; }

    // The auth object the server gets with every join from now on ({"token": ...}); the join in
    // progress, if any, keeps the one it was sent with. Never logged.
    void SetAuth(nlohmann::json auth);

    // One handler per event name; registering again replaces it. The handler registered when an
    // event is delivered is the one that gets it.
    void On(std::string name, Handler handler);
    void Off(std::string_view name);

    // Sent if the connection is joined by the time the network thread gets it, else dropped with
    // a log line.
    void Emit(std::string_view name, const nlohmann::json& payload);

    // Hands every event received since the last frame to its handler, in arrival order. A handler
    // may close or destroy the client; nothing more is handed over then.
    void StepFrame(const engine::FrameClock& clock) override;

private:
    void Receive(uint64_t generation, std::vector<SocketIoEvent>& events);  // decoding thread
    // Gives handled events back for the decoding thread, which built them, to free: memory freed
    // by another thread than the one that allocated it contends for the allocator, and costs the
    // game's frame the time.
    void HandBack(std::vector<SocketIoEvent> handled);

    SocketIoSettings _settings;
    SocketIoUrl _url;
    std::map<std::string, std::shared_ptr<Handler>, std::less<>> _handlers;
    bool _started = false;
    bool _connected = false;

    std::mutex _inboxMutex;
    std::vector<SocketIoEvent> _inbox;  // under _inboxMutex
    std::atomic<bool> _inboxFilled{false};  // lets an empty frame skip the lock
    uint64_t _generation = 0;           // bumped by Close; written under _inboxMutex
    std::vector<SocketIoEvent> _handled;  // under _inboxMutex: handed back, freed by the next Receive
    // Decoding thread only: the storage of a freed batch, kept for the next inbox. An inbox grown
    // afresh every frame asks the allocator for a large block each time, which makes it sort all
    // its cached small blocks: every event's tree then costs more to build.
    std::vector<SocketIoEvent> _spareInbox;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // cleared by the destructor

    std::unique_ptr<SocketIoConnection> _connection;  // last: its thread is joined first
};

}  // namespace quill::net
