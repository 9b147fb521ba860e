#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillamor::Mgrs {

// A version number of two to four dotted parts (major, minor, then build and revision when
// given). A part that is not given ranks below every given one, so "1.2" < "1.2.0".
class DottedVersion {
public:
    // Nothing for a text that is not two to four dot-separated runs of digits.
    static std::optional<DottedVersion> Parse(std::string_view text);

    friend auto operator<=>(const DottedVersion&, const DottedVersion&) = default;

private:
    static constexpr int32_t kNotGiven = -1;
    std::array<int32_t, 4> _parts{kNotGiven, kNotGiven, kNotGiven, kNotGiven};
};

}  // namespace Quillamor::Mgrs
