/*
 * Reads a dotted version in one pass, leaving parts not given at -1.
 */
#include "server/state/dotted_version.h"

#include <charconv>
#include <system_error>

namespace Quillamor::Mgrs {

std::optional<DottedVersion> DottedVersion::Parse(std::string_view text) {
    DottedVersion version;
    size_t count = 0;
    for (size_t start = 0;; ++count) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // A fifth part would index past the array, so this comes before the write. "1..2" and
        // "1.2." fail as empty parts.
        if (count == version._parts.size() || part.empty()) return std::nullopt;
        int32_t& value = version._parts[count];
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // `from_chars` takes a minus, and "-1" would pass for the not-given marker.
        if (error != std::errc() || end != part.data() + part.size() || part.front() == '-' || part.front() == '+') return std::nullopt;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // `count` is the last part's index: 0 for "7", 1 for "1.2".
    if (count < 1) return std::nullopt;  // a major number alone is not a version
    return version;
}

}  // namespace Quillamor::Mgrs
