#include "server/socket/socket_objects.h"

#include "platform/engine/world.h"
#include "server/socket/socket_io_mgr.h"

namespace Quillamor::Mgrs {

SocketIOMgr* BuildSocketIOMgr(quill::engine::World& world) {
    quill::engine::GameObject* object = world.CreateObject("SocketIOMgr");
    auto* mgr = object->AddComponent<SocketIOMgr>();
    mgr->_socket = object->AddComponent<SocketIOComponent>();
    mgr->_lobbyHandler = object->AddComponent<SocketIOMgr_LobbyHandler>();
    mgr->_gameHandler = object->AddComponent<SocketIOMgr_GameHandler>();
    return mgr;
}

}  // namespace Quillamor::Mgrs
