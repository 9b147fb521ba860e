#include "platform/bundles/template_decoder.h"

#include "platform/bundles/json_payload.h"
#include "platform/engine/template.h"

namespace quill::bundles {
namespace {

using nlohmann::json;

// An object with a "keep" member counts whatever that member holds. The search also goes through
// arrays, so a reference inside a list is found.
bool HoldsKeptReference(const json& value) {
    if (value.is_object() && value.contains("keep")) return true;
    if (!value.is_structured()) return false;
    for (const json& item : value)
        if (HoldsKeptReference(item)) return true;
    return false;
}

// A member that, when present, must be of one kind.
bool Fits(const json& node, const char* key, bool (json::*kind)() const noexcept) {
    auto it = node.find(key);
    return it == node.end() || ((*it).*kind)();
}

std::optional<std::string> CheckComponent(const json& component, const std::string& where) {
    // The order matters: indexing a const JSON object with a missing key is undefined, so contains
    // must pass before "type" is read.
    if (!component.is_object() || !component.contains("type") || !component["type"].is_string() ||
        !Fits(component, "fields", &json::is_object))
        return where + " has a component that is not {\"type\": text, \"fields\": object}";
    if (auto fields = component.find("fields"); fields != component.end() && HoldsKeptReference(*fields))
        return where + " has a field that refers to an object outside the template";
    return std::nullopt;
}

std::optional<std::string> CheckNode(const json& node, const std::string& where) {
    if (!node.is_object()) return where + " is not an object";
    if (!Fits(node, "name", &json::is_string) || !Fits(node, "active", &json::is_boolean) ||
        !Fits(node, "transform", &json::is_object) || !Fits(node, "components", &json::is_array) ||
        !Fits(node, "children", &json::is_array))
        return where + " has a name, active flag, transform, components or children of the wrong kind";
    if (auto components = node.find("components"); components != node.end())
        for (const json& component : *components)
            if (auto bad = CheckComponent(component, where)) return bad;
    // The path grows by child index: the second child of the root's first child is reported as
    // "node #/0/1".
    if (auto children = node.find("children"); children != node.end())
        for (size_t i = 0; i < children->size(); ++i)
            if (auto bad = CheckNode((*children)[i], where + "/" + std::to_string(i))) return bad;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckBundledTemplate(const json& tree) { return CheckNode(tree, "node #"); }

Decoded DecodeTemplate(const AssetEntry& entry, std::span<const uint8_t> bytes) {
    std::string error;
    std::optional<json> tree = ParseJsonPayload(bytes, &error);
    if (!tree) return Decoded::Fail(error);
    if (auto bad = CheckBundledTemplate(*tree)) return Decoded::Fail(*bad);
    return {std::make_shared<engine::Template>(entry.name, std::move(*tree), engine::Template::Origin::Bundle), {}};
}

}  // namespace quill::bundles
