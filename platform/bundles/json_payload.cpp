#include "platform/bundles/json_payload.h"

#include <string_view>

namespace quill::bundles {

std::optional<data::Json> ParseJsonPayload(std::span<const uint8_t> bytes, std::string* error) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto parsed = data::ParseJson(text, data::JsonFractions::AsDouble);
    if (!parsed) {
        *error = "the JSON text does not parse: " + parsed.error();
        return std::nullopt;
    }
    return std::move(parsed).value();
}

}  // namespace quill::bundles
