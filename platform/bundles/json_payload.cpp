/*
 * Turns raw bytes into a JSON tree in two steps, a parse that reports failure without throwing and
 * then a recursive depth check.
 */
#include "platform/bundles/json_payload.h"

#include <string_view>

#include "platform/bundles/bundle_format.h"

namespace quill::bundles {

bool NestsWithin(const nlohmann::json& value, int limit) {
    // Scalars pass at any limit, while an array or object uses up one level even when empty: with
    // limit 1, [1] passes and [[]] fails.
    if (!value.is_structured()) return true;
    if (limit <= 0) return false;
    for (const auto& item : value)
        if (!NestsWithin(item, limit - 1)) return false;
    return true;
}

std::optional<nlohmann::json> ParseJsonPayload(std::span<const uint8_t> bytes, std::string* error) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        *error = "the JSON text does not parse";
        return std::nullopt;
    }
    if (!NestsWithin(value, kMaxJsonDepth)) {
        *error = "the JSON text nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    return value;
}

}  // namespace quill::bundles
