#pragma once

#include <cstdint>
#include <span>

namespace quill::bundles {

// CRC-32 as zip and PNG compute it (reflected polynomial 0xEDB88320, initial and final XOR
// 0xFFFFFFFF). Feed `previous` with an earlier result to continue over more bytes.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t previous = 0);

}  // namespace quill::bundles
