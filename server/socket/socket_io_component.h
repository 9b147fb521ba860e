#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/component.h"
#include "platform/net/socketio_client.h"

namespace Quillamor::Mgrs {

// The socket.io client as a scene component, at the socket.io host of the current server mode
// (`Common::SOCKET_IO_HOST_URL`, read when the client is first needed). It delivers received
// events in the frame's Deliveries phase, reconnects by itself and raises "connect" on every
// opened connection. An address that would carry the session unencrypted (ws:// to another
// machine) is refused with an error: the client then stays unconnected.
class SocketIOComponent : public quill::engine::Component {
    QUILL_COMPONENT(SocketIOComponent)
public:
    using Handler = quill::net::SocketIoClient::Handler;

    bool autoConnect = false;  // connect when the component starts
    std::string caFile;        // authorities trusted for wss://; empty: the system's
    int32_t connectTimeoutMs = 10000;
    int32_t reconnectDelayMs = 500;
    int32_t reconnectDelayMaxMs = 10000;

    // True from the delivered "connect" to the delivered "disconnect" or Close.
    bool IsConnected() const;
    void Connect();
    void Close();
    void On(std::string name, Handler handler);
    void Off(std::string_view name);
    // Sent only while connected; dropped with a log line otherwise.
    void Emit(std::string_view name, const nlohmann::json& payload);
    // The auth object of every join from now on.
    void SetAuth(nlohmann::json auth);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The client, made on first need; null when the address is refused.
    quill::net::SocketIoClient* Client();
    void Release();

    std::unique_ptr<quill::net::SocketIoClient> _client;
    bool _refused = false;
};

}  // namespace Quillamor::Mgrs
