#pragma once

#include <memory>
#include <string>

#include "platform/data/json_reader.h"
#include "platform/engine/asset.h"

namespace Quillamor::Mgrs {

// Finds the assets a bundled record names among the bundle's assets, and remembers the first name
// it could not find (or found as another kind of asset), so the reader can say why the record
// does not fit. An empty name is no reference.
class BundledAssetResolver {
public:
    explicit BundledAssetResolver(const quill::engine::AssetLibrary& assets) : _assets(assets) {}

    template <class T>
    std::shared_ptr<T> Find(const std::string& name) {
        if (name.empty()) return nullptr;
        auto asset = _assets.Find<T>(name);
        if (asset == nullptr && _missing.empty()) _missing = name;
        return asset;
    }
    const std::string& missing() const { return _missing; }

    // Why a record read with `reader` and resolved here does not fit; empty when it fits.
    std::string Problem(const quill::data::JsonReader& reader) const {
        if (!reader.Ok()) return reader.Problem();
        return _missing.empty() ? std::string() : "no asset '" + _missing + "' of the right kind in the bundle";
    }

private:
    const quill::engine::AssetLibrary& _assets;
    std::string _missing;
};

}  // namespace Quillamor::Mgrs
