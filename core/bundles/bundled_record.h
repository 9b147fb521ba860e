#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/bundles/json_document.h"
#include "platform/engine/asset.h"

namespace Quillamor::Mgrs {

// What a content bundle is loaded as: its main record (the JSON document named like the bundle
// file) together with every asset of the bundle, so that the record's references by name (sprites,
// clips, templates) still resolve once the bundle file is closed. Its sprites are UI sprites with
// their pixels (`quill::ui::Sprite`). The typed configurations (the
// game config here, a casino's theme in the slot room) are read from it.
class BundledRecord : public quill::engine::Asset {
public:
    BundledRecord(std::shared_ptr<quill::bundles::JsonDocument> record, quill::engine::AssetLibrary assets)
        : Asset(record->name()), _record(std::move(record)), _assets(std::move(assets)) {}

    // Opens the bundle file and loads the record `name` and every asset; null with a console
    // error when the file is missing or damaged or the record is absent.
    static std::shared_ptr<BundledRecord> Load(const std::filesystem::path& file, std::string_view name);

    const nlohmann::json& root() const { return _record->root(); }
    const quill::engine::AssetLibrary& assets() const { return _assets; }

private:
    std::shared_ptr<quill::bundles::JsonDocument> _record;
    quill::engine::AssetLibrary _assets;
};

}  // namespace Quillamor::Mgrs
