#include "platform/engine/random_uuid.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "platform/engine/console.h"

namespace quill::engine {
namespace {

using Bits128 = std::array<uint8_t, 16>;

// getrandom may return fewer bytes than asked or be interrupted; it is asked again for the rest.
bool FromGetRandom(Bits128& out) {
    size_t filled = 0;
    while (filled < out.size()) {
        const ssize_t got = getrandom(out.data() + filled, out.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        filled += static_cast<size_t>(got);
    }
    return true;
}

// For a kernel without getrandom.
bool FromUrandom(Bits128& out) {
    std::ifstream in("/dev/urandom", std::ios::binary);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size())));
}

std::string UuidText(const Bits128& bits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bits.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bits[i] >> 4];
        text += kHex[bits[i] & 0x0f];
    }
    return text;
}

}  // namespace

std::optional<std::string> RandomUuid() {
    Bits128 bits{};
    if (!FromGetRandom(bits) && !FromUrandom(bits)) {
        Console::Error("no random bytes from the system (getrandom and /dev/urandom failed)");
        return std::nullopt;
    }
    bits[6] = static_cast<uint8_t>((bits[6] & 0x0f) | 0x40);  // version 4
    bits[8] = static_cast<uint8_t>((bits[8] & 0x3f) | 0x80);  // RFC 4122 variant
    return UuidText(bits);
}

}  // namespace quill::engine
