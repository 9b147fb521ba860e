#include "platform/net/socketio_client.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/console.h"

namespace quill::net {

using engine::Console;

SocketIoClient::SocketIoClient(SocketIoSettings settings)
    : _settings(std::move(settings)), _url(ParseSocketIoUrl(_settings.url)) {
    if (_url.ok) _connection = std::make_unique<SocketIoConnection>(_url.endpoint, _settings);
}

// The flag goes first: a StepFrame whose handler is destroying this client holds its own reference
// to it and then touches no member.
SocketIoClient::~SocketIoClient() {
    *_alive = false;
    Close();
}

void SocketIoClient::Connect() {
    if (_started) return;
    if (!_url.ok) return Console::Error("socket.io: cannot connect: " + _url.error);
    _started = true;
    _connection->Start([this, generation = _generation](std::vector<SocketIoEvent>& events) { Receive(generation, events); });
}

void SocketIoClient::Close() {
    if (!_started) return;
    _started = false;
    _connected = false;
    {
        // Raising and clearing share one lock, so an event being queued meanwhile is either
        // cleared here or refused by Receive; Stop below only posts its work.
        std::lock_guard lock(_inboxMutex);
        ++_generation;
        _inbox.clear();
    }
    _connection->Stop();
}

void SocketIoClient::Receive(uint64_t generation, std::vector<SocketIoEvent>& events) {
    std::vector<SocketIoEvent> handled;  // freed after the lock, here, where it was made
    {
        std::lock_guard lock(_inboxMutex);
        if (generation != _generation) return;
        if (_inbox.capacity() == 0) _inbox.swap(_spareInbox);
        std::move(events.begin(), events.end(), std::back_inserter(_inbox));
        handled.swap(_handled);
        _inboxFilled.store(true, std::memory_order_release);
    }
    handled.clear();
    if (handled.capacity() > _spareInbox.capacity()) _spareInbox.swap(handled);
}

void SocketIoClient::SetAuth(nlohmann::json auth) {
    if (_connection) _connection->SetAuth(std::move(auth));
}

void SocketIoClient::On(std::string name, Handler handler) {
    _handlers[std::move(name)] = std::make_shared<Handler>(std::move(handler));
}

void SocketIoClient::Off(std::string_view name) {
    if (auto it = _handlers.find(name); it != _handlers.end()) _handlers.erase(it);
}

void SocketIoClient::Emit(std::string_view name, const nlohmann::json& payload) {
    if (!_started) return Console::Warning("socket.io: not started, \"" + std::string(name) + "\" not sent");
    _connection->SendEvent(std::string(name), EncodeEvent(name, payload));
}

void SocketIoClient::StepFrame(const engine::FrameClock&) {
    // Looked at before it is cleared: a frame that only reads leaves the flag's cache line shared
    // with the decoding thread instead of taking it over every frame.
    if (!_inboxFilled.load(std::memory_order_relaxed) || !_inboxFilled.exchange(false, std::memory_order_acquire)) {
        return;
    }
    const uint64_t generation = _generation;
    const std::shared_ptr<bool> alive = _alive;
    // Held here, not in the client, which a handler may destroy (a logout tearing the network down).
    std::vector<SocketIoEvent> draining;
    {
        std::lock_guard lock(_inboxMutex);
        draining.swap(_inbox);
    }
    for (const SocketIoEvent& event : draining) {
        if (!*alive || _generation != generation) break;  // a handler destroyed or closed the client
        if (event.name == kConnectEvent) _connected = true;
        if (event.name == kDisconnectEvent) _connected = false;
        auto it = _handlers.find(event.name);
        if (it == _handlers.end()) continue;
        std::shared_ptr<Handler> handler = it->second;  // survives the handler unregistering itself
        (*handler)(event);
    }
    if (!*alive) return;
    HandBack(std::move(draining));
}

void SocketIoClient::HandBack(std::vector<SocketIoEvent> handled) {
    std::lock_guard lock(_inboxMutex);
    if (_handled.empty()) return _handled.swap(handled);
    std::move(handled.begin(), handled.end(), std::back_inserter(_handled));
}

}  // namespace quill::net
