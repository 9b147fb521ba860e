#include "server/socket/socket_io_component.h"

#include "core/debug/game_log.h"
#include "core/settings/common.h"
#include "platform/engine/world.h"
#include "platform/net/socketio_url.h"

namespace Quillamor::Mgrs {
namespace {

using quill::net::SocketIoUrl;

// Why the address may not be used, or empty: the session token rides on the join, so anything
// but this machine is spoken to over TLS only.
std::string RefusalOf(const SocketIoUrl& url) {
    if (!url.ok) return url.error;
    if (!url.endpoint.secure && !quill::net::IsLoopbackHost(url.endpoint.host)) {
        return "ws:// to " + quill::net::LoggedAddress(url.endpoint) + " would send the session unencrypted; use wss://";
    }
    return {};
}

}  // namespace

void SocketIOComponent::Fields(quill::engine::FieldVisitor& v) {
    v("autoConnect", autoConnect);
    v("caFile", caFile);
    v("connectTimeoutMs", connectTimeoutMs);
    v("reconnectDelayMs", reconnectDelayMs);
    v("reconnectDelayMaxMs", reconnectDelayMaxMs);
}

void SocketIOComponent::Start() {
    if (autoConnect) Connect();
}

void SocketIOComponent::OnDestroy() { Release(); }

void SocketIOComponent::Release() {
    if (!_client) return;
    world().RemoveSystem(_client.get());
    _client.reset();  // closes the connection
}

quill::net::SocketIoClient* SocketIOComponent::Client() {
    if (_client || _refused) return _client.get();
    const std::string& url = Common::SOCKET_IO_HOST_URL;
    if (std::string refusal = RefusalOf(quill::net::ParseSocketIoUrl(url)); !refusal.empty()) {
        _refused = true;
        GameLogError(DebugMsgCategory::SocketIO, "No realtime channel: " + refusal);
        return nullptr;
    }
    quill::net::SocketIoSettings settings;
    settings.url = url;
    settings.caFile = caFile;
    settings.connectTimeout = std::chrono::milliseconds(connectTimeoutMs);
    settings.reconnect.initialDelay = std::chrono::milliseconds(reconnectDelayMs);
    settings.reconnect.maxDelay = std::chrono::milliseconds(reconnectDelayMaxMs);
    _client = std::make_unique<quill::net::SocketIoClient>(std::move(settings));
    world().AddSystem(quill::engine::FramePhase::Deliveries, _client.get());
    return _client.get();
}

bool SocketIOComponent::IsConnected() const { return _client && _client->IsConnected(); }

void SocketIOComponent::Connect() {
    if (auto* client = Client()) client->Connect();
}

void SocketIOComponent::Close() {
    if (_client) _client->Close();
}

void SocketIOComponent::On(std::string name, Handler handler) {
    if (auto* client = Client()) client->On(std::move(name), std::move(handler));
}

void SocketIOComponent::Off(std::string_view name) {
    if (_client) _client->Off(name);
}

void SocketIOComponent::Emit(std::string_view name, const nlohmann::json& payload) {
    if (auto* client = Client()) client->Emit(name, payload);
}

void SocketIOComponent::SetAuth(nlohmann::json auth) {
    if (auto* client = Client()) client->SetAuth(std::move(auth));
}

}  // namespace Quillamor::Mgrs
