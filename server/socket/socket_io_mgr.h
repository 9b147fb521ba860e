#pragma once

#include <string_view>

#include "core/framework/singleton.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "server/socket/socket_io_component.h"
#include "server/socket/socket_io_mgr_game_handler.h"
#include "server/socket/socket_io_mgr_lobby_handler.h"
#include "server/ties/socket_io_mode_switch.h"

namespace Quillamor::Mgrs {

// The realtime channel: one socket.io connection whose received events the handler of the current
// mode takes (the lobby's, or the room's). Switching modes never closes the connection; the
// manager closes it when it is destroyed.
// Provides the mode switch to the room and the lobby (`ISocketIOModeSwitch`) when created.
class SocketIOMgr : public Quillamor::Frameworks::Singleton<SocketIOMgr>, public ISocketIOModeSwitch {
    QUILL_COMPONENT(SocketIOMgr)
public:
    using SocketIOMode = SocketIOChannelMode;

    quill::engine::Ref<SocketIOComponent> _socket;
    quill::engine::Ref<SocketIOMgr_LobbyHandler> _lobbyHandler;
    quill::engine::Ref<SocketIOMgr_GameHandler> _gameHandler;

    // Lobby: the lobby view was entered; Game: the room scene is set up. Connects when needed
    // (with the session's token), then hands the events from one handler to the other.
    void SwapeMode(SocketIOMode mode) override;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Hand(SocketIOMgr_BasicHandler* from, SocketIOMgr_BasicHandler* to);
};

// The mode's enum name ("Lobby"); empty for a value outside the enum.
std::string_view SocketIOModeName(SocketIOMgr::SocketIOMode mode);

}  // namespace Quillamor::Mgrs
