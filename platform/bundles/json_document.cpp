/*
 * Parses an asset's bytes as JSON and moves the tree into a JsonDocument, or passes on the
 * parser's reason for failing.
 */
#include "platform/bundles/json_document.h"

#include "platform/bundles/json_payload.h"

namespace quill::bundles {

Decoded DecodeJsonDocument(const AssetEntry& entry, std::span<const uint8_t> bytes) {
    std::string error;
    std::optional<nlohmann::json> root = ParseJsonPayload(bytes, &error);
    if (!root) return Decoded::Fail(error);
    return {std::make_shared<JsonDocument>(entry.name, std::move(*root)), {}};
}

}  // namespace quill::bundles
