#pragma once

#include <cstdint>

namespace Quillamor::Mgrs {

// The modes of the realtime channel: none, the lobby's listeners or the room's.
enum class SocketIOChannelMode : int32_t { None = 0, Lobby = 1, Game = 2 };

// The realtime channel's mode switch (`SocketIOMgr.SwapeMode`), provided by the channel's manager
// (Frameworks::Provide) so the room and the lobby can switch it without reaching into the socket
// layer. No provider means no channel runs: callers log a warning and go on.
class ISocketIOModeSwitch {
public:
    virtual ~ISocketIOModeSwitch() = default;
    virtual void SwapeMode(SocketIOChannelMode mode) = 0;
};

}  // namespace Quillamor::Mgrs
