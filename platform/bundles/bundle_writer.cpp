#include "platform/bundles/bundle_writer.h"

#include "platform/bundles/crc32.h"

namespace quill::bundles {
namespace {

// Lowest byte first: 258 is written as 02 01 00 00.
void PutLittleEndian32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

std::optional<std::string> BundleWriter::Add(std::string name, std::string type, nlohmann::json properties,
                                             std::span<const uint8_t> bytes) {
    if (auto bad = CheckAssetName(name)) return bad;
    if (auto bad = CheckTypeTag(type)) return bad;
    if (!properties.is_object()) return "the properties of '" + name + "' are not a JSON object";
    if (!data::NestsWithin(properties, kMaxPropertiesDepth))
        return "the properties of '" + name + "' nest deeper than " + std::to_string(kMaxPropertiesDepth) + " levels";
    if (_entries.size() == kMaxAssets) return "a bundle holds at most " + std::to_string(kMaxAssets) + " assets";
    if (bytes.size() > kMaxBundleBytes - _payload.size()) return "the bundle would grow past " + std::to_string(kMaxBundleBytes) + " bytes";
    AssetEntry entry{name, std::move(type), _payload.size(), bytes.size(), Crc32(bytes), std::move(properties)};
    size_t manifestBytes = ManifestBytes(entry);
    if (manifestBytes > kMaxManifestBytes - _manifestBytes) return "the manifest would grow past " + std::to_string(kMaxManifestBytes) + " bytes";
    if (!_names.Insert(name, _entries.size())) return "the asset name '" + name + "' is taken (names ignore case)";
    _manifestBytes += manifestBytes;
    _entries.push_back(std::move(entry));
    _payload.insert(_payload.end(), bytes.begin(), bytes.end());
    return std::nullopt;
}

std::vector<uint8_t> BundleWriter::Finish() const { return AssembleBundle(WriteManifest(_entries), _payload); }

// Checks neither version nor manifest, and writes both as given.
std::vector<uint8_t> AssembleBundle(std::string_view manifest, std::span<const uint8_t> payload, uint32_t version) {
    std::span<const uint8_t> manifestBytes(reinterpret_cast<const uint8_t*>(manifest.data()), manifest.size());
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    out.reserve(kHeaderSize + manifest.size() + payload.size());
    PutLittleEndian32(out, version);
    PutLittleEndian32(out, static_cast<uint32_t>(manifest.size()));
    PutLittleEndian32(out, Crc32(manifestBytes));
    out.insert(out.end(), manifestBytes.begin(), manifestBytes.end());
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

}  // namespace quill::bundles
