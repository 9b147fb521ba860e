#include "platform/bundles/manifest.h"

#include <algorithm>

#include "platform/bundles/bundle_format.h"
#include "platform/data/json.h"
#include "platform/data/utf8.h"

namespace quill::bundles {
namespace {

using nlohmann::json;

// Only A to Z change. The bytes of multi-byte UTF-8 characters pass through, so names that differ
// in the case of an accented letter stay distinct.
std::string FoldCase(std::string_view name) {
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return folded;
}

bool IsTypeCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'; }

// A missing key and a value of the wrong kind both give null, so callers need one test. The
// pointer refers into `object` and must not outlive it.
const json* Member(const json& object, const char* key, bool (json::*fits)() const noexcept) {
    auto it = object.find(key);
    return it != object.end() && ((*it).*fits)() ? &*it : nullptr;
}

// Reads entry `i`; the reason it is refused, or nullopt.
std::optional<std::string> ReadEntry(const json& item, size_t i, uint64_t payloadSize, AssetEntry& entry) {
    std::string where = "manifest entry " + std::to_string(i);
    if (!item.is_object()) return where + " is not an object";
    const json* name = Member(item, "name", &json::is_string);
    const json* type = Member(item, "type", &json::is_string);
    const json* offset = Member(item, "offset", &json::is_number_unsigned);
    const json* size = Member(item, "size", &json::is_number_unsigned);
    const json* crc = Member(item, "crc32", &json::is_number_unsigned);
    const json* properties = Member(item, "properties", &json::is_object);
    if (!name || !type || !offset || !size || !crc || !properties)
        return where + " lacks a name, type, offset, size, crc32 or properties of the right kind";
    entry.name = name->get<std::string>();
    if (auto bad = CheckAssetName(entry.name)) return where + ": " + *bad;
    entry.type = type->get<std::string>();
    if (auto bad = CheckTypeTag(entry.type)) return "asset '" + entry.name + "': " + *bad;
    entry.offset = offset->get<uint64_t>();
    entry.size = size->get<uint64_t>();
    if (crc->get<uint64_t>() > 0xFFFFFFFFu) return "asset '" + entry.name + "' has a checksum wider than 32 bits";
    entry.crc32 = crc->get<uint32_t>();
    if (entry.offset > payloadSize || entry.size > payloadSize - entry.offset)
        return "asset '" + entry.name + "' lies outside the file (offset " + std::to_string(entry.offset) + ", size " +
               std::to_string(entry.size) + ", payload " + std::to_string(payloadSize) + " bytes): truncated or corrupt";
    entry.properties = *properties;  // parsed, so the copy's recursion is bounded
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckAssetName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes)
        return "an asset name must have 1 to " + std::to_string(kMaxNameBytes) + " bytes";
    if (!quill::data::IsValidUtf8(name)) return "an asset name must be UTF-8";
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return "an asset name may not hold control characters";
    return std::nullopt;
}

std::optional<std::string> CheckTypeTag(std::string_view type) {
    if (type.empty() || type.size() > kMaxTypeBytes || !std::all_of(type.begin(), type.end(), IsTypeCharacter))
        return "the type tag '" + std::string(type.substr(0, kMaxTypeBytes)) + "' is not 1 to " +
               std::to_string(kMaxTypeBytes) + " of [a-z0-9._-]";
    return std::nullopt;
}

// emplace leaves an existing entry alone, so a taken name keeps its first index.
bool NameIndex::Insert(std::string_view name, size_t index) { return _byFoldedName.emplace(FoldCase(name), index).second; }

std::optional<size_t> NameIndex::Find(std::string_view name) const {
    auto it = _byFoldedName.find(FoldCase(name));
    return it == _byFoldedName.end() ? std::nullopt : std::optional<size_t>(it->second);
}

ParsedManifest ParseManifest(std::string_view text, uint64_t payloadSize) {
    ParsedManifest result;
    if (text.size() > kMaxManifestBytes) {
        result.error = "the manifest of " + std::to_string(text.size()) + " bytes is larger than the limit of " +
                       std::to_string(kMaxManifestBytes);
        return result;
    }
    auto manifest = data::ParseJson(text, data::JsonFractions::AsDouble);
    if (!manifest) {
        result.error = "the manifest does not parse: " + manifest.error();
        return result;
    }
    const json* assets = manifest->is_object() ? Member(*manifest, "assets", &json::is_array) : nullptr;
    if (assets == nullptr) {
        result.error = "the manifest is not a JSON object with an \"assets\" array";
        return result;
    }
    if (assets->size() > kMaxAssets) {
        result.error = "the manifest lists " + std::to_string(assets->size()) + " assets, more than " + std::to_string(kMaxAssets);
        return result;
    }
    NameIndex names;
    result.entries.resize(assets->size());
    for (size_t i = 0; i < assets->size(); ++i) {
        AssetEntry& entry = result.entries[i];
        if (auto bad = ReadEntry((*assets)[i], i, payloadSize, entry)) {
            result.error = *bad;
        } else if (!names.Insert(entry.name, i)) {
            result.error = "the asset name '" + entry.name + "' appears twice (names ignore case)";
        }
        if (!result.error.empty()) {
            result.entries.clear();
            return result;
        }
    }
    return result;
}

namespace {

json EntryJson(const AssetEntry& e) {
    return {{"name", e.name}, {"type", e.type}, {"offset", e.offset}, {"size", e.size}, {"crc32", e.crc32}, {"properties", e.properties}};
}

}  // namespace

std::string WriteManifest(const std::vector<AssetEntry>& entries) {
    json assets = json::array();
    for (const AssetEntry& e : entries) assets.push_back(EntryJson(e));
    return data::WriteJson(json{{"assets", std::move(assets)}});
}

size_t ManifestBytes(const AssetEntry& entry) { return data::WriteJson(EntryJson(entry)).size() + 1; }

}  // namespace quill::bundles
