#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/net/socketio_backoff.h"
#include "platform/net/socketio_decoder.h"
#include "platform/net/socketio_packet.h"
#include "platform/net/websocket.h"

namespace quill::net {

struct SocketIoSettings {
    std::string url;     // ws:// or wss://; see ParseSocketIoUrl
    std::string caFile;  // authorities trusted for wss://; empty = the system's
    // Each of: opening the socket (TLS included), and from the open socket to the join reply.
    std::chrono::milliseconds connectTimeout{10000};
    BackoffSettings reconnect;
};

// Events the client raises itself, beside those the server sends.
inline constexpr std::string_view kConnectEvent = "connect";              // joined; no payload
inline constexpr std::string_view kDisconnectEvent = "disconnect";        // {"reason"}
inline constexpr std::string_view kConnectErrorEvent = "connect_error";   // {"message"}: join refused

// The network-thread half of the socket.io client: one Engine.IO session at a time, joined to the
// default namespace, answered when the server pings, and opened again after every loss (with a
// growing wait) until stopped. Start, Stop and SendEvent may be called from any thread; the work
// happens on the connection's own network thread, in call order. Event frames are decoded on a
// thread of their own (SocketIoDecoder), so that reading the next frame overlaps building the
// last one's tree; every event, the connection's own ones included, is delivered from there, in
// the order received.
class SocketIoConnection {
public:
    using Deliver = SocketIoDecoder::Deliver;  // called on the decoding thread

    SocketIoConnection(WebSocketEndpoint endpoint, SocketIoSettings settings);
    ~SocketIoConnection();  // stops and joins the network thread
    SocketIoConnection(const SocketIoConnection&) = delete;
    SocketIoConnection& operator=(const SocketIoConnection&) = delete;

    // Opens the connection unless it is already open or opening; deliver gets every event of
    // every session until Stop.
    void Start(Deliver deliver);
    // Leaves the namespace, closes the socket and stops reconnecting; nothing is delivered after.
    void Stop();
    // Sends an encoded event if joined at the time it reaches the network thread, else drops it
    // with a log line (a join message belongs to the session it was made for).
    void SendEvent(std::string name, std::string packet);
    // The auth object of every join from now on (the one in progress keeps its own).
    void SetAuth(nlohmann::json auth);

private:
    enum class State { Idle, Opening, Joining, Joined, Waiting };

    void Open();
    void OnFrame(std::string_view frame);
    void OnJoined();
    void Lost(const std::string& reason);
    void ArmHeartbeat();
    void Shut();

    NetworkThread _thread;  // first: joined in the destructor while everything below still lives
    WebSocketEndpoint _endpoint;
    SocketIoSettings _settings;
    Backoff _backoff;
    NetworkTimer _heartbeat;  // join deadline, then the server's ping interval plus timeout
    NetworkTimer _retry;
    std::unique_ptr<WebSocket> _socket;
    SocketIoDecoder _decoder;
    State _state = State::Idle;
    std::chrono::milliseconds _heartbeatLimit{0};
    nlohmann::json _auth;
};

}  // namespace quill::net
