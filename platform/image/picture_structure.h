#pragma once

#include <cstdint>
#include <span>

#include "platform/data/result.h"

namespace quill::image {

// Checks of a picture file's structure made before the decoder library reads it, since that
// library trusts what the file says about its own sizes.

// Walks a PNG file's chunks: each must lie inside the file (the library would otherwise reserve
// the memory a chunk claims, up to gigabytes, before reading it), and an end chunk must come. Called
// only for bytes that start with the PNG signature.
data::Status CheckPngChunks(std::span<const uint8_t> bytes);

// Walks a JPEG file's marker segments (also those between the scans of a progressive file) and
// checks what the decoder library trusts without checking: every Huffman table holds at most 256
// codes within its segment, and every scan uses only tables defined before it. A file whose
// segments run past its end, or that has no end-of-image marker, is cut short. Called only for bytes that start with the JPEG start-of-image marker.
data::Status CheckJpegSegments(std::span<const uint8_t> bytes);

}  // namespace quill::image
