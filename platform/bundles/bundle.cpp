#include "platform/bundles/bundle.h"

#include <algorithm>
#include <optional>

#include "platform/bundles/bundle_format.h"
#include "platform/bundles/crc32.h"
#include "platform/bundles/file_bytes.h"
#include "platform/engine/console.h"

namespace quill::bundles {
namespace {

// Assembled byte by byte, so neither the host's byte order nor alignment matters: 14 00 00 00
// gives 20.
uint32_t LittleEndian32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void Report(std::string_view label, std::string_view reason) {
    engine::Console::Error("Content bundle '" + std::string(label) + "': " + std::string(reason));
}

// Where the payload area begins, and the manifest. The start is meaningful only while the
// manifest's error is empty.
struct Layout {
    size_t payloadStart = 0;
    ParsedManifest manifest;
};

// Checks everything a reader relies on; the manifest's error says what is wrong.
Layout Verify(const std::vector<uint8_t>& bytes) {
    Layout layout;
    std::string& error = layout.manifest.error;
    size_t magicBytes = std::min(bytes.size(), kMagic.size());
    if (!std::equal(bytes.begin(), bytes.begin() + magicBytes, kMagic.begin())) {
        error = "not a content bundle (bad magic)";
        return layout;
    }
    if (bytes.size() < kHeaderSize) {
        error = "truncated in its header (" + std::to_string(bytes.size()) + " bytes)";
        return layout;
    }
    uint32_t version = LittleEndian32(&bytes[8]);
    uint32_t manifestSize = LittleEndian32(&bytes[12]);
    if (version != kFormatVersion) {
        error = "format version " + std::to_string(version) + " is unknown (this reader knows " + std::to_string(kFormatVersion) + ")";
        return layout;
    }
    if (manifestSize > bytes.size() - kHeaderSize) {
        error = "truncated or corrupt: the manifest of " + std::to_string(manifestSize) + " bytes does not fit in the file";
        return layout;
    }
    std::span<const uint8_t> manifest(bytes.data() + kHeaderSize, manifestSize);
    if (Crc32(manifest) != LittleEndian32(&bytes[16])) {
        error = "corrupt: the manifest fails its checksum";
        return layout;
    }
    layout.payloadStart = kHeaderSize + manifestSize;
    std::string_view text(reinterpret_cast<const char*>(manifest.data()), manifest.size());
    layout.manifest = ParseManifest(text, bytes.size() - layout.payloadStart);
    for (const AssetEntry& entry : layout.manifest.entries) {
        if (Crc32({bytes.data() + layout.payloadStart + entry.offset, entry.size}) != entry.crc32) {
            error = "corrupt: the asset '" + entry.name + "' fails its checksum";
            layout.manifest.entries.clear();
            break;
        }
    }
    return layout;
}

}  // namespace

Bundle::Bundle(std::string label, std::vector<uint8_t> bytes, size_t payloadStart, std::vector<AssetEntry> entries,
               AssetDecoders decoders)
    : _label(std::move(label)),
      _bytes(std::move(bytes)),
      _payloadStart(payloadStart),
      _entries(std::move(entries)),
      _decoders(std::move(decoders)) {
    // The index stores positions in _entries, which must therefore keep its order afterwards.
    for (size_t i = 0; i < _entries.size(); ++i) _names.Insert(_entries[i].name, i);
}

std::unique_ptr<Bundle> Bundle::Open(const std::filesystem::path& path, AssetDecoders decoders) {
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path, kMaxBundleBytes, &error);
    if (!bytes) {
        Report(path.string(), "can't be opened: " + error);
        return nullptr;
    }
    return Read(path.string(), std::move(*bytes), std::move(decoders));
}

std::unique_ptr<Bundle> Bundle::Read(std::string label, std::vector<uint8_t> bytes, AssetDecoders decoders) {
    // Verify only borrows the bytes. The layout keeps offsets, not pointers, so moving the vector
    // into the bundle below is fine.
    Layout layout = Verify(bytes);
    if (!layout.manifest.error.empty()) {
        Report(label, layout.manifest.error);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Bundle>(
        new Bundle(std::move(label), std::move(bytes), layout.payloadStart, std::move(layout.manifest.entries), std::move(decoders)));
}

const AssetEntry* Bundle::Find(std::string_view name) const {
    std::optional<size_t> index = _names.Find(name);
    // The pointer leads into _entries and is valid only as long as the bundle.
    return index ? &_entries[*index] : nullptr;
}

std::shared_ptr<engine::Asset> Bundle::Load(std::string_view name, std::string_view type) const {
    const AssetEntry* entry = Find(name);
    if (entry == nullptr) {
        Fail("holds no asset named '" + std::string(name) + "'");
        return nullptr;
    }
    // Unlike the name, the type tag must match exactly, case included.
    if (entry->type != type) {
        Fail("the asset '" + entry->name + "' is a " + entry->type + ", not a " + std::string(type));
        return nullptr;
    }
    const Decoder* decoder = _decoders.Find(type);
    if (decoder == nullptr) {
        Fail("no decoder reads assets of type '" + entry->type + "' (asset '" + entry->name + "')");
        return nullptr;
    }
    // Entry offsets count from the payload area, not from the file: offset 10 with a payload start
    // of 50 reads from byte 60.
    Decoded decoded = (*decoder)(*entry, {_bytes.data() + _payloadStart + entry->offset, entry->size});
    if (decoded.asset == nullptr) Fail("the " + entry->type + " '" + entry->name + "' can't be decoded: " + decoded.error);
    return decoded.asset;
}

// One failure does not stop the loop, so the library keeps whatever did load even when the result
// is false.
bool Bundle::LoadAllInto(engine::AssetLibrary& library) const {
    bool all = true;
    for (const AssetEntry& entry : _entries) {
        std::shared_ptr<engine::Asset> asset = Load(entry.name, entry.type);
        if (asset != nullptr) {
            library.Add(std::move(asset));
        } else {
            all = false;
        }
    }
    return all;
}

void Bundle::Fail(std::string_view reason) const { Report(_label, reason); }

}  // namespace quill::bundles
