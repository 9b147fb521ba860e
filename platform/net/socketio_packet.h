#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quill::net {

// A socket.io event as handlers see it: the event name and its first argument (null when the
// event carried none).
struct SocketIoEvent {
    SocketIoEvent() = default;
    SocketIoEvent(std::string eventName, nlohmann::json eventPayload)
        : name(std::move(eventName)), payload(std::move(eventPayload)) {}
    SocketIoEvent(SocketIoEvent&&) = default;
    SocketIoEvent& operator=(SocketIoEvent&&) = default;
    SocketIoEvent(const SocketIoEvent&) = default;
    SocketIoEvent& operator=(const SocketIoEvent&) = default;
    ~SocketIoEvent();  // frees the payload the quick way (data::ReleaseJson)

    std::string name;
    nlohmann::json payload;
};

// One frame received from the server, read as an Engine.IO 4 packet and, for messages, as a
// Socket.IO 5 packet of the default namespace. The websocket transport carries exactly one
// packet per text frame, so there is no batching to undo.
struct IncomingPacket {
    enum class Kind {
        Open,          // "0{...}": session id and the server's ping timing
        Close,         // "1"
        Ping,          // "2": the server's heartbeat, answered with a pong
        Pong,          // "3"
        Noop,          // "6"
        Joined,        // "40{...}": the namespace join was accepted
        Disconnect,    // "41": the server ended the namespace session
        Event,         // "42[...]"
        ConnectError,  // "44{...}": the namespace join was refused
        Malformed,     // anything else; `text` says why
    };
    Kind kind = Kind::Malformed;
    std::string text;  // Open/Joined: session id; Ping/Pong: probe data; ConnectError/Malformed: reason
    std::chrono::milliseconds pingInterval{0};  // Open; at most 10 minutes, as is pingTimeout
    std::chrono::milliseconds pingTimeout{0};   // Open
    SocketIoEvent event;                        // Event
};

// Whether the frame is an event as far as its first bytes tell: DecodePacket gives an event or a
// malformed packet for it, never a packet of another kind.
inline bool IsEventFrame(std::string_view frame) { return frame.starts_with("42"); }

// Never throws; a frame that does not fit comes back as Kind::Malformed with the reason.
IncomingPacket DecodePacket(std::string_view frame);

// The log line of a frame dropped as malformed: the reason and enough of the frame to recognise
// it, not enough to flood the log.
std::string DroppedPacketLine(std::string_view reason, std::string_view frame);

// "42[name,payload]". Text that is not valid UTF-8 is replaced rather than failing the emit.
std::string EncodeEvent(std::string_view name, const nlohmann::json& payload);
std::string EncodePong(std::string_view probe);
// "40", or "40{auth}" when the join carries an auth object (the server reads it as the handshake's
// credentials); anything but a non-empty object joins without one.
std::string EncodeJoin(const nlohmann::json& auth);
inline constexpr std::string_view kLeavePacket = "41";

}  // namespace quill::net
