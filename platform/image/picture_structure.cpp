#include "platform/image/picture_structure.h"

#include <cstddef>

namespace quill::image {

namespace {

constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kHuffmanTables = 0xC4;
constexpr size_t kMaxHuffmanCodes = 256;
constexpr size_t kCodeLengths = 16;

bool IsRestart(uint8_t marker) { return marker >= 0xD0 && marker <= 0xD7; }
bool StandsAlone(uint8_t marker) { return IsRestart(marker) || marker == 0x01; }

data::Status CutShort() { return data::Status::Fail("the JPEG picture is cut short"); }

constexpr size_t kPngSignature = 8;
constexpr size_t kPngChunkFrame = 12;  // length, type and checksum around the data

uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// The Huffman tables a file has defined so far: bit (class x 4 + id), class 0 for DC, 1 for AC.
using DefinedTables = unsigned;

data::Status BrokenTable() { return data::Status::Fail("the JPEG picture has a broken Huffman table"); }

data::Status CheckHuffmanTables(std::span<const uint8_t> segment, DefinedTables& defined) {
    for (size_t at = 0; at < segment.size();) {
        if (segment.size() - at < 1 + kCodeLengths) return BrokenTable();
        const unsigned tableClass = segment[at] >> 4;
        const unsigned id = segment[at] & 15;
        if (tableClass > 1 || id > 3) return BrokenTable();
        size_t codes = 0;
        for (size_t i = 0; i < kCodeLengths; ++i) codes += segment[at + 1 + i];
        if (codes > kMaxHuffmanCodes) return data::Status::Fail("the JPEG picture has a Huffman table of more than 256 codes");
        at += 1 + kCodeLengths;
        if (segment.size() - at < codes) return BrokenTable();
        at += codes;
        defined |= 1u << (tableClass * 4 + id);
    }
    return data::Status::Ok();
}

// A scan may only use tables defined before it (the library would read the memory of one never
// defined): the DC table where the scan codes DC values (it starts at coefficient 0 and is no
// refinement), the AC table where it covers AC coefficients.
data::Status CheckScanTables(std::span<const uint8_t> segment, DefinedTables defined) {
    if (segment.empty()) return data::Status::Fail("the JPEG picture has a broken scan header");
    const size_t components = segment[0];
    if (segment.size() < 1 + 2 * components + 3) return data::Status::Fail("the JPEG picture has a broken scan header");
    const uint8_t spectralStart = segment[1 + 2 * components];
    const uint8_t spectralEnd = segment[2 + 2 * components];
    const bool refinesDc = spectralStart == 0 && (segment[3 + 2 * components] >> 4) != 0;
    for (size_t i = 0; i < components; ++i) {
        const unsigned dc = segment[2 + 2 * i] >> 4;
        const unsigned ac = segment[2 + 2 * i] & 15;
        const bool needsDc = spectralStart == 0 && !refinesDc;
        const bool needsAc = spectralEnd > 0;
        if ((needsDc && (dc > 3 || !(defined & (1u << dc)))) || (needsAc && (ac > 3 || !(defined & (1u << (4 + ac))))))
            return data::Status::Fail("the JPEG picture's scan uses a Huffman table it never defined");
    }
    return data::Status::Ok();
}

// The place of the next marker after a scan's coded data (0xFF followed by anything but a
// stuffed zero or a restart marker).
size_t SkipScanData(std::span<const uint8_t> bytes, size_t at) {
    while (at + 1 < bytes.size()) {
        if (bytes[at] == 0xFF && bytes[at + 1] != 0x00 && !IsRestart(bytes[at + 1])) return at;
        ++at;
    }
    return bytes.size();
}

}  // namespace

data::Status CheckPngChunks(std::span<const uint8_t> bytes) {
    for (size_t at = kPngSignature; bytes.size() - at >= kPngChunkFrame;) {
        const size_t length = BigEndian32(bytes, at);
        if (bytes.size() - at - kPngChunkFrame < length) break;
        if (bytes[at + 4] == 'I' && bytes[at + 5] == 'E' && bytes[at + 6] == 'N' && bytes[at + 7] == 'D') return data::Status::Ok();
        at += kPngChunkFrame + length;
    }
    return data::Status::Fail("the PNG picture is cut short");
}

data::Status CheckJpegSegments(std::span<const uint8_t> bytes) {
    size_t at = 2;  // after the start-of-image marker
    DefinedTables defined = 0;
    while (at < bytes.size()) {
        if (bytes[at] != 0xFF) return data::Status::Fail("the JPEG picture has data where a marker belongs");
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) break;
        const uint8_t marker = bytes[at++];
        if (marker == kEndOfImage) return data::Status::Ok();
        if (StandsAlone(marker)) continue;
        if (bytes.size() - at < 2) break;
        const size_t length = size_t{bytes[at]} << 8 | bytes[at + 1];
        if (length < 2 || bytes.size() - at < length) break;
        const std::span<const uint8_t> segment = bytes.subspan(at + 2, length - 2);
        if (marker == kHuffmanTables) {
            if (data::Status tables = CheckHuffmanTables(segment, defined); !tables) return tables;
        }
        if (marker == kStartOfScan) {
            if (data::Status scan = CheckScanTables(segment, defined); !scan) return scan;
        }
        at += length;
        if (marker == kStartOfScan) at = SkipScanData(bytes, at);
    }
    return CutShort();
}

}  // namespace quill::image
