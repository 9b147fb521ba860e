#include "platform/net/socketio_packet.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/data/json.h"

namespace quill::net {
namespace {

using Kind = IncomingPacket::Kind;
using nlohmann::json;

IncomingPacket Malformed(std::string reason) {
    IncomingPacket packet;
    packet.kind = Kind::Malformed;
    packet.text = std::move(reason);
    return packet;
}

IncomingPacket Simple(Kind kind, std::string_view text = {}) {
    IncomingPacket packet;
    packet.kind = kind;
    packet.text = std::string(text);
    return packet;
}

constexpr size_t kLoggedFrameBytes = 80;

// A server timing above this is read as this: the heartbeat limit is their sum, and the timers
// must not overflow on a server's word.
constexpr std::chrono::milliseconds kLongestServerTiming = std::chrono::minutes(10);

// Accepts only a whole number above zero: -5, 2.5 and "25000" in quotes all give nullopt. The cap
// is applied while the value is still a uint64_t, so a huge number becomes 600000 ms instead of
// turning negative in the conversion.
std::optional<std::chrono::milliseconds> PositiveMillis(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_unsigned() || it->get<uint64_t>() == 0) return std::nullopt;
    const auto longest = static_cast<uint64_t>(kLongestServerTiming.count());
    return std::chrono::milliseconds(std::min(it->get<uint64_t>(), longest));
}

std::string StringMember(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

IncomingPacket DecodeOpen(std::string_view body) {
    auto handshake = data::ParseJson(body);
    if (!handshake || !handshake->is_object()) return Malformed("open packet without a JSON object");
    auto interval = PositiveMillis(*handshake, "pingInterval");
    auto timeout = PositiveMillis(*handshake, "pingTimeout");
    std::string sid = StringMember(*handshake, "sid");
    if (!interval || !timeout || sid.empty()) return Malformed("open packet without sid, pingInterval or pingTimeout");
    IncomingPacket packet = Simple(Kind::Open, sid);
    packet.pingInterval = *interval;
    packet.pingTimeout = *timeout;
    return packet;
}

// The body of "40": an object with the namespace session id.
IncomingPacket DecodeJoined(std::string_view body) {
    if (body.empty()) return Simple(Kind::Joined);
    auto reply = data::ParseJson(body);
    if (!reply || !reply->is_object()) return Malformed("connect packet with a body that is not a JSON object");
    return Simple(Kind::Joined, StringMember(*reply, "sid"));
}

// The body of "44": an object with a message; older servers sent a bare string.
IncomingPacket DecodeConnectError(std::string_view body) {
    auto error = data::ParseJson(body);
    if (error && error->is_object()) return Simple(Kind::ConnectError, StringMember(*error, "message"));
    if (error && error->is_string()) return Simple(Kind::ConnectError, error->get<std::string>());
    return Simple(Kind::ConnectError, body);
}

// The body of "42": an optional ack id, then ["name", payload, ...]. The ack id is read past and
// ignored: nothing this client emits asks for acknowledgements, and no handler answers them.
IncomingPacket DecodeEvent(std::string_view body) {
    size_t digits = 0;
    while (digits < body.size() && body[digits] >= '0' && body[digits] <= '9') ++digits;
    auto args = data::ParseJson(body.substr(digits));
    if (!args) return Malformed("event that is not JSON: " + args.error());
    if (!args->is_array() || args->empty() || !(*args)[0].is_string()) {
        return Malformed("event without a JSON array starting with the event name");
    }
    IncomingPacket packet = Simple(Kind::Event);
    auto& items = args->get_ref<json::array_t&>();
    packet.event.name = std::move(items[0].get_ref<std::string&>());
    if (items.size() > 1) packet.event.payload = std::move(items[1]);
    data::ReleaseJson(*args);
    return packet;
}

IncomingPacket DecodeMessage(std::string_view body) {
    if (body.empty()) return Malformed("empty message packet");
    const char type = body[0];
    body.remove_prefix(1);
    // A named namespace comes straight after the type, as in 42/admin,["chat"]. Checking here
    // covers every packet type before a body decoder could mistake the name for bad JSON.
    if (!body.empty() && body[0] == '/') return Malformed("packet for a namespace other than the default one");
    switch (type) {
        case '0': return DecodeJoined(body);
        case '1': return Simple(Kind::Disconnect);
        case '2': return DecodeEvent(body);
        case '4': return DecodeConnectError(body);
        default: return Malformed(std::string("unsupported socket.io packet type ") + type);
    }
}

}  // namespace

SocketIoEvent::~SocketIoEvent() { data::ReleaseJson(payload); }

IncomingPacket DecodePacket(std::string_view frame) {
    if (frame.empty()) return Malformed("empty frame");
    const char type = frame[0];
    // A one-character frame gives an empty body, so a plain "2" is a ping without probe data,
    // while "2probe" carries "probe", which EncodePong sends back as "3probe".
    std::string_view body = frame.substr(1);
    switch (type) {
        case '0': return DecodeOpen(body);
        case '1': return Simple(Kind::Close);
        case '2': return Simple(Kind::Ping, body);
        case '3': return Simple(Kind::Pong, body);
        case '4': return DecodeMessage(body);
        case '6': return Simple(Kind::Noop);
        default: return Malformed(std::string("unsupported engine.io packet type ") + type);
    }
}

std::string DroppedPacketLine(std::string_view reason, std::string_view frame) {
    const std::string_view shown = frame.substr(0, kLoggedFrameBytes);
    return "socket.io: packet dropped (" + std::string(reason) + "): " + std::string(shown) +
           (shown.size() < frame.size() ? "..." : "");
}

std::string EncodeEvent(std::string_view name, const nlohmann::json& payload) {
    json args = json::array({json(name), payload});
    // Indent -1 keeps the JSON compact, and false leaves valid non-ASCII text as UTF-8 instead of
    // escaping it. A null payload is still sent, as 42["name",null].
    return "42" + args.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string EncodeJoin(const nlohmann::json& auth) {
    if (!auth.is_object() || auth.empty()) return "40";
    return "40" + auth.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string EncodePong(std::string_view probe) { return "3" + std::string(probe); }

}  // namespace quill::net
