#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "core/bundles/asset_bundle_download_handler.h"
#include "core/bundles/bundle_cache.h"
#include "core/bundles/bundled_record.h"
#include "core/debug/game_log.h"
#include "platform/storage/files.h"

namespace Quillamor::Mgrs {

// A bundle handler whose bundles carry an asset of type T: the downloads of its base, and the
// loading of a cached bundle as T. T is BundledRecord itself, or a type read from one with
// `T::FromRecord(const BundledRecord&)`.
template <class T>
class AssetBundleMgr_AssetBundleBaseHandler : public AssetBundleDownloadHandler {
public:
    // Opens the cached bundle of that name and loads the asset of type T named like the file; the
    // asset outlives the closed bundle. Null when the name is not a plain file name or the file is
    // missing. A file that is there but does not load is logged and deleted, so it counts as
    // absent and can be fetched again.
    virtual std::shared_ptr<T> LoadAssetBundleFile(std::string_view casinoAssetBundleName) {
        const auto file = BundleCachePath(casinoAssetBundleName);
        if (!file) {
            GameLogError(DebugMsgCategory::AssetBundle, "Bundle name '" + std::string(casinoAssetBundleName) + "' is not a plain file name");
            return nullptr;
        }
        if (!quill::storage::FileExists(*file)) return nullptr;
        std::shared_ptr<T> asset;
        if (auto record = BundledRecord::Load(*file, casinoAssetBundleName)) asset = Read(record);
        if (asset == nullptr) DiscardDamaged(*file);
        return asset;
    }

private:
    static std::shared_ptr<T> Read(const std::shared_ptr<BundledRecord>& record) {
        if constexpr (std::is_same_v<T, BundledRecord>) {
            return record;
        } else {
            return T::FromRecord(*record);
        }
    }
};

}  // namespace Quillamor::Mgrs
