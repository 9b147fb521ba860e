#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quill::net {

// Where a websocket connects: scheme, host, port and the request target (path and query).
struct WebSocketEndpoint {
    bool secure = true;  // wss:// (TLS) or ws://
    std::string host;    // name or address, without IPv6 brackets
    std::string port;
    std::string target;  // "/path?query"
};

// The address as logs and failure texts show it: without the query, which may carry credentials.
std::string LoggedAddress(const WebSocketEndpoint& endpoint);

struct WebSocketOptions {
    // PEM file of the authorities trusted for wss://; empty means the system's store. The server
    // certificate is always verified, its name included; there is no way to turn that off.
    std::string caFile;
    std::chrono::milliseconds connectTimeout{10000};  // resolve, TCP, TLS and the upgrade together
};

// Called on the network thread. After WebSocket::Close none of them runs again.
struct WebSocketHandlers {
    std::function<void()> onOpen;
    // The text lies in the socket's read buffer: valid during the call only, never copied.
    std::function<void(std::string_view text)> onText;
    std::function<void(std::string reason)> onClosed;  // failed to open, or lost once open
};

// One event loop on its own thread; every socket and timer made on it runs its handlers there.
class NetworkThread {
public:
    NetworkThread();
    ~NetworkThread();  // Join(), then frees the loop
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    // Runs the task on the network thread, later; never inside this call.
    void Post(std::function<void()> task);

    // Lets the loop finish what is under way (a closing handshake) for a short while, then stops
    // it and joins the thread. Tasks still queued after that are dropped without running. The
    // loop's sockets and timers must be destroyed after this and before the NetworkThread.
    void Join();

    struct Loop;

private:
    friend class NetworkTimer;
    friend class WebSocket;
    std::unique_ptr<Loop> _loop;
};

// A one-shot timer on the network thread; use it only from there.
class NetworkTimer {
public:
    explicit NetworkTimer(NetworkThread& thread);
    ~NetworkTimer();
    NetworkTimer(const NetworkTimer&) = delete;
    NetworkTimer& operator=(const NetworkTimer&) = delete;

    // Replaces the pending wait, if any.
    void Start(std::chrono::milliseconds delay, std::function<void()> onExpired);
    // The pending wait's handler will not run, even if it already expired.
    void Cancel();

    struct State;

private:
    std::shared_ptr<State> _state;
};

// A client websocket sending and receiving text frames. Pings from the server are answered and a
// close frame from the server is answered and reported through onClosed. Use it only from the
// network thread; destroying it closes it.
class WebSocket {
public:
    static std::unique_ptr<WebSocket> Connect(NetworkThread& thread, const WebSocketEndpoint& endpoint,
                                              const WebSocketOptions& options, WebSocketHandlers handlers);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Queued and sent in order once open; dropped if the socket is closed or never opens.
    void Send(std::string text);
    // Sends what is queued, then a normal close frame. Idempotent.
    void Close();

    class Session;

private:
    explicit WebSocket(std::shared_ptr<Session> session);
    std::shared_ptr<Session> _session;
};

}  // namespace quill::net
