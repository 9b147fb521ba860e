#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/string_hash.h"

namespace quill::engine {

// Anything a template field can name: templates, sprites, audio clips, configuration records.
class Asset {
public:
    explicit Asset(std::string name) : _name(std::move(name)) {}
    virtual ~Asset() = default;
    const std::string& name() const { return _name; }

private:
    std::string _name;
};

// Assets by name, as the editor's project held them. Content bundles load into their own library.
class AssetLibrary {
public:
    void Add(std::shared_ptr<Asset> asset) { _assets[asset->name()] = std::move(asset); }
    void Remove(std::string_view name) { _assets.erase(std::string(name)); }
    std::shared_ptr<Asset> Find(std::string_view name) const {
        auto it = _assets.find(name);
        return it == _assets.end() ? nullptr : it->second;
    }
    template <class T>
    std::shared_ptr<T> Find(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(Find(name));
    }
    // Calls `visit(asset)` for every asset, in no set order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& entry : _assets) visit(entry.second);
    }

private:
    StringMap<std::shared_ptr<Asset>> _assets;
};

}  // namespace quill::engine
