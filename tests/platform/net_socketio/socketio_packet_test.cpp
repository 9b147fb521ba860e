#include "platform/net/socketio_packet.h"

#include <gtest/gtest.h>

#include "platform/data/json.h"

namespace {

using quill::net::DecodePacket;
using quill::net::EncodeEvent;
using quill::net::EncodeJoin;
using quill::net::IncomingPacket;
using Kind = IncomingPacket::Kind;
using nlohmann::json;

// One row of the table. For kinds other than Event and Malformed, a row that leaves text out still
// asserts something: the decoder must leave the packet's text empty, as for {"3", Kind::Pong}.
struct DecodeCase {
    std::string frame;
    Kind kind;
    std::string text = {};       // session id, probe or error message; checked unless Malformed
    std::string eventName = {};  // Event only
    json payload = nullptr;      // Event only
};

// Builds an event whose argument is that many arrays inside each other: a depth of 2 gives
// 42["deep",[[]]]. At the depth used below, a decoder that recursed once per level could run out
// of stack.
std::string DeeplyNested(int depth) {
    return "42[\"deep\"," + std::string(depth, '[') + std::string(depth, ']') + "]";
}

class DecodePacketTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodePacketTest, ReadsTheFrame) {
    const DecodeCase& c = GetParam();
    IncomingPacket packet = DecodePacket(c.frame);
    ASSERT_EQ(packet.kind, c.kind) << packet.text;
    if (c.kind == Kind::Malformed) {
        EXPECT_FALSE(packet.text.empty()) << "a dropped frame must say why";
        return;
    }
    if (c.kind == Kind::Event) {
        EXPECT_EQ(packet.event.name, c.eventName);
        // The deep row states no payload to compare with, so only its kind and name are checked.
        if (c.eventName != "deep") {
            EXPECT_EQ(packet.event.payload, c.payload);
        }
    } else {
        EXPECT_EQ(packet.text, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DecodePacketTest,
    testing::Values(
        DecodeCase{"1", Kind::Close}, DecodeCase{"2", Kind::Ping}, DecodeCase{"2probe", Kind::Ping, "probe"},
        DecodeCase{"3", Kind::Pong}, DecodeCase{"6", Kind::Noop}, DecodeCase{"40", Kind::Joined},
        DecodeCase{R"(40{"sid":"n1"})", Kind::Joined, "n1"}, DecodeCase{"41", Kind::Disconnect},
        DecodeCase{R"(44{"message":"not authorized"})", Kind::ConnectError, "not authorized"},
        DecodeCase{R"(44"old style")", Kind::ConnectError, "old style"},
        DecodeCase{R"(42["GetMessage",{"success":"true"}])", Kind::Event, "", "GetMessage", {{"success", "true"}}},
        DecodeCase{R"(42["tick"])", Kind::Event, "", "tick", nullptr},
        DecodeCase{R"(4217["GetMegaJackpot",{"a":"1"}])", Kind::Event, "", "GetMegaJackpot", {{"a", "1"}}},
        DecodeCase{R"(42["two",{"x":"1"},{"y":"2"}])", Kind::Event, "", "two", {{"x", "1"}}},
        DecodeCase{R"(42["text","{\"roomId\":\"101\"}"])", Kind::Event, "", "text", "{\"roomId\":\"101\"}"},
        // The event's array is the first level, so its payload may nest one level less.
        DecodeCase{DeeplyNested(quill::data::kMaxJsonDepth - 1), Kind::Event, "", "deep"},
        DecodeCase{DeeplyNested(quill::data::kMaxJsonDepth), Kind::Malformed},
        DecodeCase{DeeplyNested(100000), Kind::Malformed},
        // Frames that must be dropped, never trusted or thrown on.
        DecodeCase{"", Kind::Malformed}, DecodeCase{"9", Kind::Malformed}, DecodeCase{"4", Kind::Malformed},
        DecodeCase{"5", Kind::Malformed}, DecodeCase{"0{}", Kind::Malformed}, DecodeCase{"0not json", Kind::Malformed},
        DecodeCase{R"(0{"sid":"s","pingInterval":-1,"pingTimeout":5})", Kind::Malformed},
        DecodeCase{R"(0{"sid":"s","pingInterval":"25000","pingTimeout":5})", Kind::Malformed},
        DecodeCase{R"(0{"sid":"s","pingInterval":0,"pingTimeout":5})", Kind::Malformed},
        DecodeCase{R"(0{"sid":"s","pingInterval":-9223372036854775808,"pingTimeout":5})", Kind::Malformed},
        DecodeCase{R"(0{"sid":"s","pingInterval":1e30,"pingTimeout":5})", Kind::Malformed},
        DecodeCase{"40[1]", Kind::Malformed}, DecodeCase{"42", Kind::Malformed}, DecodeCase{"42[]", Kind::Malformed},
        DecodeCase{"42[1,2]", Kind::Malformed}, DecodeCase{R"(42{"a":1})", Kind::Malformed},
        DecodeCase{R"(42["cut",{"a":)", Kind::Malformed}, DecodeCase{"42not json", Kind::Malformed},
        DecodeCase{"42[\"\xff\xfe\",{}]", Kind::Malformed}, DecodeCase{R"(42/admin,["x",{}])", Kind::Malformed},
        DecodeCase{"43[1]", Kind::Malformed}, DecodeCase{R"(451-["b",{"_placeholder":true,"num":0}])", Kind::Malformed},
        DecodeCase{"47", Kind::Malformed}));

// The limit itself is kept (600000) and one past it is cut (600001 becomes 600000). The two
// largest numbers are the maxima of signed and unsigned 64-bit integers, so the cut has to come
// before any narrowing: 18446744073709551615 squeezed into an int64_t would be -1 and look like a
// negative timing, which the table above expects to be refused.
TEST(DecodePacket, OpenCarriesTheServersHeartbeat) {
    struct Case {
        std::string timing;
        int64_t interval, timeout;
    };
    // Beyond ten minutes a timing reads as ten minutes, so their sum can always arm a timer.
    const Case cases[] = {
        {R"("pingInterval":25000,"pingTimeout":20000)", 25000, 20000},
        {R"("pingInterval":1,"pingTimeout":600000)", 1, 600000},
        {R"("pingInterval":9223372036854775807,"pingTimeout":9223372036854775807)", 600000, 600000},
        {R"("pingInterval":18446744073709551615,"pingTimeout":600001)", 600000, 600000},
    };
    for (const auto& c : cases) {
        IncomingPacket open =
            DecodePacket(R"(0{"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":[],)" + c.timing + R"(,"maxPayload":1000000})");
        ASSERT_EQ(open.kind, Kind::Open) << c.timing << ": " << open.text;
        EXPECT_EQ(open.text, "lv_VI97HAXpY6yYWAAAC");
        EXPECT_EQ(open.pingInterval.count(), c.interval) << c.timing;
        EXPECT_EQ(open.pingTimeout.count(), c.timeout) << c.timing;
    }
}

TEST(EncodeEvent, RoundTripsAndNeverThrowsOnBadText) {
    json payload = {{"roomId", "101"}, {"playerId", "7"}};
    std::string frame = EncodeEvent("GetGameData", payload);
    // nlohmann::json keeps object keys sorted, so playerId is written before roomId although the
    // payload lists them the other way round. The exact comparison relies on that.
    EXPECT_EQ(frame, R"(42["GetGameData",{"playerId":"7","roomId":"101"}])");
    IncomingPacket back = DecodePacket(frame);
    ASSERT_EQ(back.kind, Kind::Event);
    EXPECT_EQ(back.event.payload, payload);

    // The byte 0xC3 starts a two-byte UTF-8 sequence and "(" cannot continue it. By default json's
    // dump() throws on such text, so the encoder has to ask for another way of handling it.
    std::string invalid = EncodeEvent("GetLobbyData", {{"playerId", "\xc3("}});
    EXPECT_EQ(DecodePacket(invalid).kind, Kind::Event) << "invalid UTF-8 is replaced, the frame stays readable";
}

TEST(EncodeJoin, CarriesANonEmptyAuthObjectOnly) {
    EXPECT_EQ(EncodeJoin(nullptr), "40");
    EXPECT_EQ(EncodeJoin(json::object()), "40");
    EXPECT_EQ(EncodeJoin(json::array({"token"})), "40");
    EXPECT_EQ(EncodeJoin({{"token", "a\"b"}}), R"(40{"token":"a\"b"})");
}

}  // namespace
