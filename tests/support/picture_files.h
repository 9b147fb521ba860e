#pragma once

#include <cstdint>
#include <vector>

namespace quill::test {

// Small picture files made on the spot, so tests need no image assets: `rgba` holds width x
// height x 4 bytes, rows top first (a JPEG drops the alpha).
std::vector<uint8_t> EncodePng(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba);
std::vector<uint8_t> EncodeJpeg(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba);
// width x height pixels of one colour.
std::vector<uint8_t> Filled(uint32_t width, uint32_t height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

}  // namespace quill::test
