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

data::Status CheckHuffmanTables(std::span<const uint8_t> segment) {
    for (size_t at = 0; at < segment.size();) {
        if (segment.size() - at < 1 + kCodeLengths) return data::Status::Fail("the JPEG picture has a broken Huffman table");
        size_t codes = 0;
        for (size_t i = 0; i < kCodeLengths; ++i) codes += segment[at + 1 + i];
        if (codes > kMaxHuffmanCodes) return data::Status::Fail("the JPEG picture has a Huffman table of more than 256 codes");
        at += 1 + kCodeLengths;
        if (segment.size() - at < codes) return data::Status::Fail("the JPEG picture has a broken Huffman table");
        at += codes;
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
        if (marker == kHuffmanTables) {
            if (data::Status tables = CheckHuffmanTables(bytes.subspan(at + 2, length - 2)); !tables) return tables;
        }
        at += length;
        if (marker == kStartOfScan) at = SkipScanData(bytes, at);
    }
    return CutShort();
}

}  // namespace quill::image
