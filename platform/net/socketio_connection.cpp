#include "platform/net/socketio_connection.h"

#include "platform/engine/console.h"

namespace quill::net {
namespace {

using engine::Console;
using Kind = IncomingPacket::Kind;

std::string Millis(std::chrono::milliseconds ms) { return std::to_string(ms.count()) + " ms"; }

}  // namespace

SocketIoConnection::SocketIoConnection(WebSocketEndpoint endpoint, SocketIoSettings settings)
    : _endpoint(std::move(endpoint)), _settings(std::move(settings)), _backoff(_settings.reconnect),
      _heartbeat(_thread), _retry(_thread) {}

// Stop only posts its task; joining before any member is destroyed keeps tasks and timer callbacks
// from reaching dead ones.
SocketIoConnection::~SocketIoConnection() {
    Stop();
    _thread.Join();
}

void SocketIoConnection::Start(Deliver deliver) {
    _thread.Post([this, deliver = std::move(deliver)]() mutable {
        if (_state != State::Idle) return;
        _decoder.Start(std::move(deliver));
        Open();
    });
}

void SocketIoConnection::Stop() {
    _thread.Post([this] {
        if (_state == State::Joined) _socket->Send(std::string(kLeavePacket));
        Shut();
        _decoder.Stop();
        _state = State::Idle;
        _backoff.Reset();
    });
}

void SocketIoConnection::SendEvent(std::string name, std::string packet) {
    _thread.Post([this, name = std::move(name), packet = std::move(packet)]() mutable {
        if (_state == State::Joined) return _socket->Send(std::move(packet));
        Console::Warning("socket.io: not connected, \"" + name + "\" not sent");
    });
}

void SocketIoConnection::SetAuth(nlohmann::json auth) {
    _thread.Post([this, auth = std::move(auth)]() mutable { _auth = std::move(auth); });
}

void SocketIoConnection::Open() {
    _state = State::Opening;
    WebSocketHandlers handlers;
    handlers.onOpen = [this] {
        _heartbeat.Start(_settings.connectTimeout, [this] {
            Lost("no socket.io handshake within " + Millis(_settings.connectTimeout));
        });
    };
    handlers.onText = [this](std::string_view frame) { OnFrame(frame); };
    handlers.onClosed = [this](std::string reason) { Lost(reason); };
    _socket = WebSocket::Connect(_thread, _endpoint, {_settings.caFile, _settings.connectTimeout}, std::move(handlers));
}

void SocketIoConnection::OnFrame(std::string_view frame) {
    if (_state == State::Joined && IsEventFrame(frame)) return _decoder.Decode(frame);
    IncomingPacket packet = DecodePacket(frame);
    switch (packet.kind) {
        case Kind::Open:
            if (_state != State::Opening) break;
            _heartbeatLimit = packet.pingInterval + packet.pingTimeout;
            _state = State::Joining;
            _socket->Send(EncodeJoin(_auth));
            break;
        case Kind::Ping:
            _socket->Send(EncodePong(packet.text));
            if (_state == State::Joined) ArmHeartbeat();
            break;
        case Kind::Joined:
            if (_state == State::Joining) OnJoined();
            break;
        case Kind::Event:
            Console::Warning("socket.io: event \"" + packet.event.name + "\" before the join was answered, dropped");
            break;
        case Kind::ConnectError:
            Console::Warning("socket.io: the server refused the join: " + packet.text);
            _decoder.Pass({std::string(kConnectErrorEvent), {{"message", packet.text}}});
            Lost("join refused");
            break;
        case Kind::Disconnect: Lost("the server ended the session"); break;
        case Kind::Close: Lost("the server closed the transport"); break;
        case Kind::Pong:
        case Kind::Noop: break;
        case Kind::Malformed:
            Console::Warning(DroppedPacketLine(packet.text, frame));
            break;
    }
}

void SocketIoConnection::OnJoined() {
    _state = State::Joined;
    _backoff.Reset();
    ArmHeartbeat();
    Console::Info("socket.io: connected to " + LoggedAddress(_endpoint));
    _decoder.Pass({std::string(kConnectEvent), nullptr});
}

void SocketIoConnection::ArmHeartbeat() {
    _heartbeat.Start(_heartbeatLimit, [this] { Lost("no heartbeat from the server for " + Millis(_heartbeatLimit)); });
}

void SocketIoConnection::Lost(const std::string& reason) {
    const bool wasJoined = _state == State::Joined;
    Shut();
    _state = State::Waiting;
    Console::Warning("socket.io: " + std::string(wasJoined ? "lost the connection to " : "could not connect to ") +
                     LoggedAddress(_endpoint) + ": " + reason);
    if (wasJoined) _decoder.Pass({std::string(kDisconnectEvent), {{"reason", reason}}});
    const auto delay = _backoff.NextDelay();
    Console::Info("socket.io: reconnecting in " + Millis(delay) + " (attempt " + std::to_string(_backoff.Attempt()) +
                  ")");
    _retry.Start(delay, [this] { Open(); });
}

void SocketIoConnection::Shut() {
    // Both timers stop with the socket, so a pending deadline or retry cannot act on the next
    // session.
    _heartbeat.Cancel();
    _retry.Cancel();
    _socket.reset();
}

}  // namespace quill::net
