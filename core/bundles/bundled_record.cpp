#include "core/bundles/bundled_record.h"

#include "platform/bundles/bundle.h"
#include "platform/ui/bundle_sprite_decoder.h"

namespace Quillamor::Mgrs {

std::shared_ptr<BundledRecord> BundledRecord::Load(const std::filesystem::path& file, std::string_view name) {
    static const auto pictures = std::make_shared<const quill::image::PngJpegDecoder>();
    auto bundle = quill::bundles::Bundle::Open(file, quill::ui::BundleDecodersWithSprites(pictures));
    if (bundle == nullptr) return nullptr;
    auto record = bundle->Load<quill::bundles::JsonDocument>(name, quill::bundles::asset_types::kJson);
    if (record == nullptr) return nullptr;
    quill::engine::AssetLibrary assets;
    if (!bundle->LoadAllInto(assets)) return nullptr;
    return std::make_shared<BundledRecord>(std::move(record), std::move(assets));
}

}  // namespace Quillamor::Mgrs
