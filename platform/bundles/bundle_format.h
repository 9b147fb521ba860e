#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quill::bundles {

// The content-bundle file, all integers little-endian:
//
//   offset  size  what
//   0       8     magic "QUILLBDL"
//   8       4     format version (kFormatVersion)
//   12      4     manifest length M in bytes
//   16      4     CRC-32 of the manifest bytes
//   20      M     manifest: UTF-8 JSON (see manifest.h)
//   20+M    ...   payload area; each asset's bytes lie at its manifest offset from here
//
// The limits bound what a reader allocates for a file it did not write; the manifest and the JSON
// payloads also nest at most data::kMaxJsonDepth levels.
inline constexpr std::array<uint8_t, 8> kMagic = {'Q', 'U', 'I', 'L', 'L', 'B', 'D', 'L'};
inline constexpr uint32_t kFormatVersion = 1;
inline constexpr size_t kHeaderSize = 20;
inline constexpr uint64_t kMaxBundleBytes = 256ull << 20;
inline constexpr uint32_t kMaxManifestBytes = 16u << 20;
inline constexpr size_t kMaxAssets = 65536;
inline constexpr size_t kMaxNameBytes = 255;
inline constexpr size_t kMaxTypeBytes = 32;

}  // namespace quill::bundles
