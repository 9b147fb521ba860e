// socket.io packet decoding (platform/net/socketio_packet.*): the input is one text frame from
// the server. Decoding never throws and says why a frame is malformed; an event re-encoded with
// EncodeEvent decodes to the same name and payload, and a ping's probe comes back in the pong.
#include "fuzz/fuzz_support.h"
#include "platform/net/socketio_packet.h"

namespace quill::fuzz {
namespace {

using net::IncomingPacket;

void Check(std::string_view frame) {
    const IncomingPacket packet = net::DecodePacket(frame);
    switch (packet.kind) {
        case IncomingPacket::Kind::Malformed: Require(!packet.text.empty(), "a malformed frame says why"); break;
        case IncomingPacket::Kind::Open:
            Require(packet.pingInterval.count() > 0 && packet.pingTimeout.count() > 0 &&
                        packet.pingInterval <= std::chrono::minutes(10) && packet.pingTimeout <= std::chrono::minutes(10),
                    "an open packet's timings are positive and at most 10 minutes");
            break;
        case IncomingPacket::Kind::Ping: {
            const IncomingPacket pong = net::DecodePacket(net::EncodePong(packet.text));
            Require(pong.kind == IncomingPacket::Kind::Pong && pong.text == packet.text, "a pong carries the ping's probe");
            break;
        }
        case IncomingPacket::Kind::Event: {
            const IncomingPacket again = net::DecodePacket(net::EncodeEvent(packet.event.name, packet.event.payload));
            Require(again.kind == IncomingPacket::Kind::Event && again.event.name == packet.event.name &&
                        again.event.payload == packet.event.payload,
                    "an event encodes and decodes to itself");
            break;
        }
        default: break;
    }
}

}  // namespace
}  // namespace quill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quill::fuzz::Check(quill::fuzz::Text(data, size));
    return 0;
}
