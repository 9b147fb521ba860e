#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/result.h"

namespace quill::storage {

// Whole-file access. Every failure comes back as an error text naming the file and the reason;
// nothing throws.

data::Result<std::string> ReadTextFile(const std::filesystem::path& file);
data::Result<std::vector<uint8_t>> ReadBinaryFile(const std::filesystem::path& file);

enum class FileAccess {
    Shared,     // rw-r--r--
    OwnerOnly,  // rw------- (credentials)
};

// Writes a temporary file in the same folder, flushes it to the disk, then renames it over
// `file`, so a reader sees either the old contents or the new, never a part. On failure the
// temporary file is removed and `file` is left as it was. The folder must exist.
data::Status WriteFileAtomic(const std::filesystem::path& file, std::string_view contents,
                             FileAccess access = FileAccess::Shared);
data::Status WriteFileAtomic(const std::filesystem::path& file, std::span<const uint8_t> contents,
                             FileAccess access = FileAccess::Shared);

// Whether `file` exists and is a regular file.
bool FileExists(const std::filesystem::path& file);
// Removing a file that is not there succeeds.
data::Status RemoveFile(const std::filesystem::path& file);
// Creates the folder and its parents where missing.
data::Status EnsureFolder(const std::filesystem::path& folder);
// Renames a damaged file to "<file>.corrupt", or to "<file>.corrupt.<n>" with the first n that
// is free, so a copy kept earlier is never replaced. Gives the new name.
data::Result<std::filesystem::path> MoveAside(const std::filesystem::path& file);
// MoveAside, told for a log line: "kept as <name>" or why it could not be moved.
std::string MoveAsideForLog(const std::filesystem::path& file);

}  // namespace quill::storage
