#include "server/socket/socket_io_mgr.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "server/socket/join_payloads.h"

namespace Quillamor::Mgrs {

std::string_view SocketIOModeName(SocketIOMgr::SocketIOMode mode) {
    switch (mode) {
        case SocketIOMgr::SocketIOMode::None: return "None";
        case SocketIOMgr::SocketIOMode::Lobby: return "Lobby";
        case SocketIOMgr::SocketIOMode::Game: return "Game";
    }
    return {};
}

void SocketIOMgr::Fields(quill::engine::FieldVisitor& v) {
    v("_socket", _socket);
    v("_lobbyHandler", _lobbyHandler);
    v("_gameHandler", _gameHandler);
}

void SocketIOMgr::SwapeMode(SocketIOMode mode) {
    if (mode == SocketIOMode::Game) Hand(_lobbyHandler.Get(), _gameHandler.Get());
    if (mode == SocketIOMode::Lobby) Hand(_gameHandler.Get(), _lobbyHandler.Get());
    GameLog(DebugMsgCategory::GameInfo, "Swape SocketIO to " + std::string(SocketIOModeName(mode)));
}

void SocketIOMgr::Hand(SocketIOMgr_BasicHandler* from, SocketIOMgr_BasicHandler* to) {
    SocketIOComponent* socket = _socket.Get();
    if (socket == nullptr || from == nullptr || to == nullptr) {
        return GameLogError(DebugMsgCategory::SocketIO, "The realtime channel lacks its client or a handler");
    }
    // Read at every switch: a new login's token counts from the next join on.
    socket->SetAuth(SessionAuth());
    socket->On(std::string(quill::net::kConnectErrorEvent), [socket](const quill::net::SocketIoEvent& event) {
        GameLogWarning(DebugMsgCategory::SocketIO, "The server refused the join: " + event.payload.value("message", std::string()));
        // A session ended at the server (a restart, a new login) is tried again with the token of now.
        socket->SetAuth(SessionAuth());
    });
    if (!socket->IsConnected()) socket->Connect();
    from->EndManally();
    to->StartManally();
}

void SocketIOMgr::Awake() {
    Singleton<SocketIOMgr>::Awake();
    if (IsRegistered()) Quillamor::Frameworks::Provide<ISocketIOModeSwitch>(this);
}

void SocketIOMgr::OnDestroy() {
    if (SocketIOComponent* socket = _socket.Get()) socket->Close();
}

}  // namespace Quillamor::Mgrs
