/*
 * Reads a whole file into memory, reporting failures through `error`, which must not be null. The
 * filesystem queries use the error-code overloads, so a missing file yields a reason and not an
 * exception.
 */
#include "platform/bundles/file_bytes.h"

#include <fstream>

namespace quill::bundles {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path, uint64_t maxBytes, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        *error = std::filesystem::exists(path, ec) ? path.string() + " is not a regular file" : "no file " + path.string();
        return std::nullopt;
    }
    uint64_t size = std::filesystem::file_size(path, ec);
    // The limit is tested before the buffer is allocated.
    if (ec || size > maxBytes) {
        *error = ec ? "the size of " + path.string() + " can't be read"
                    : path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(size);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // Catches a file that did not open, or one that shrank after its size was taken.
    if (!in || in.gcount() != static_cast<std::streamsize>(size)) {
        *error = path.string() + " can't be read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace quill::bundles
