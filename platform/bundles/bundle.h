#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/asset_decoders.h"
#include "platform/bundles/manifest.h"
#include "platform/engine/asset.h"

namespace quill::bundles {

// An opened content bundle (format in bundle_format.h). Opening reads the whole file and checks
// its header, manifest, every asset's place and every checksum, so a bundle that opens is whole.
// Every failure gives null and one console error naming the bundle; nothing throws.
//
// Asset names are matched ignoring ASCII case, as the game's bundle names are written in lower
// case while its code names assets in mixed case; the bundle holds no two names that differ only
// in case. Loaded assets keep the names they were packed with.
class Bundle {
public:
    static std::unique_ptr<Bundle> Open(const std::filesystem::path& path, AssetDecoders decoders = AssetDecoders::Standard());
    // `label` names the bundle in console lines.
    static std::unique_ptr<Bundle> Read(std::string label, std::vector<uint8_t> bytes,
                                        AssetDecoders decoders = AssetDecoders::Standard());

    const std::string& label() const { return _label; }
    const std::vector<AssetEntry>& assets() const { return _entries; }
    const AssetEntry* Find(std::string_view name) const;

    // The asset named `name`, which must be of the type tag `type`, decoded anew; it outlives the
    // bundle. Null and a console error when it is absent, of another type, or does not decode.
    std::shared_ptr<engine::Asset> Load(std::string_view name, std::string_view type) const;
    // The same, and the decoded asset must be a T.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name, std::string_view type) const;

    // Loads every asset into `library` under its packed name, so that the bundle's templates can
    // name its sprites, clips and other templates. False when any asset failed (each logged).
    bool LoadAllInto(engine::AssetLibrary& library) const;

private:
    Bundle(std::string label, std::vector<uint8_t> bytes, size_t payloadStart, std::vector<AssetEntry> entries,
           AssetDecoders decoders);
    void Fail(std::string_view reason) const;

    std::string _label;
    std::vector<uint8_t> _bytes;
    size_t _payloadStart;
    std::vector<AssetEntry> _entries;
    NameIndex _names;
    AssetDecoders _decoders;
};

template <class T>
std::shared_ptr<T> Bundle::Load(std::string_view name, std::string_view type) const {
    std::shared_ptr<engine::Asset> asset = Load(name, type);
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (asset != nullptr && typed == nullptr)
        Fail("the asset '" + std::string(name) + "' decodes to another class than the one asked for");
    return typed;
}

}  // namespace quill::bundles
