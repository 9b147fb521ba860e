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

// Whether `host` (as WebSocketEndpoint keeps it) names this machine: "localhost", an address of
// 127.0.0.0/8 or ::1.
bool IsLoopbackHost(std::string_view host);

}  // namespace quill::net
