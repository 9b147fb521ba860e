#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quill::tools {

inline constexpr uint32_t kToneSampleRate = 8000;

// A short melody: each note (in hertz, 0 a rest) held for `noteSeconds` with a soft attack and
// release, the whole repeated `repeats` times; mono 16-bit samples at kToneSampleRate.
std::vector<int16_t> Melody(const std::vector<float>& notes, float noteSeconds, int repeats, float loudness);
// A steady hum of a low tone and its fifth, faded in and out at the ends.
std::vector<int16_t> Hum(float hertz, float seconds, float loudness);

// Writes the samples as 16-bit little-endian bytes; the error text when it could not.
std::optional<std::string> WritePcm(const std::vector<int16_t>& samples, const std::filesystem::path& file);

}  // namespace quill::tools
