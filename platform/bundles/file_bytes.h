#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quill::bundles {

// Every byte of a regular file of at most `maxBytes`; nullopt and the reason when it is missing,
// not a file, too large or unreadable.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path, uint64_t maxBytes, std::string* error);

}  // namespace quill::bundles
