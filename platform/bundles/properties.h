#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace quill::bundles {

// A whole number property of an asset within [min, max], or nullopt when absent or out of range.
inline std::optional<uint32_t> WholeProperty(const nlohmann::json& properties, const char* key, uint32_t min, uint32_t max) {
    auto it = properties.find(key);
    if (it == properties.end() || !it->is_number_unsigned()) return std::nullopt;
    uint64_t value = it->get<uint64_t>();
    return value >= min && value <= max ? std::optional<uint32_t>(static_cast<uint32_t>(value)) : std::nullopt;
}

}  // namespace quill::bundles
