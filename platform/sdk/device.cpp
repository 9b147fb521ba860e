#include "platform/sdk/device.h"

#include "platform/data/text.h"

namespace quill::sdk {

bool IsWebURL(std::string_view url) {
    for (char c : url) {
        // Where char is signed, a byte such as 0xC3 would be negative and wrongly count as a
        // control character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    const std::string_view scheme = url.substr(0, schemeEnd);
    if (!data::EqualsIgnoreCase(scheme, "http") && !data::EqualsIgnoreCase(scheme, "https")) return false;
    const std::string_view rest = url.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // A host is required (a port alone is not one).
    return !authority.empty() && authority.front() != ':';
}

bool IsHttpsURL(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    return IsWebURL(url) && data::EqualsIgnoreCase(url.substr(0, kScheme.size()), kScheme);
}

}  // namespace quill::sdk
