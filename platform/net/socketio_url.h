#pragma once

#include <string>
#include <string_view>

#include "platform/net/websocket.h"

namespace quill::net {

struct SocketIoUrl {
    bool ok = false;
    WebSocketEndpoint endpoint;
    std::string error;  // why the address was refused, when !ok
};

// Reads a ws:// or wss:// socket.io address. The path defaults to "/socket.io/"; the query is
// kept and gains "EIO=4" and "transport=websocket" unless it already has them. An address the
// client cannot speak to (another scheme or protocol version, user info, characters that would
// break the request line) is refused with the reason.
SocketIoUrl ParseSocketIoUrl(std::string_view url);

}  // namespace quill::net
