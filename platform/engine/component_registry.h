#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/component.h"

#include "platform/engine/string_hash.h"

namespace quill::engine {

// Component types a template may name. Each area registers its own types at start-up; a
// content bundle may build only the types marked safe for bundles (data, never code paths).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void Register(bool allowedInBundles = true) {
        _types[std::string(T::kTypeName)] = {[] { return std::make_unique<T>(); }, allowedInBundles};
    }
    bool Has(std::string_view type) const { return _types.contains(type); }
    bool AllowedInBundles(std::string_view type) const {
        auto it = _types.find(type);
        return it != _types.end() && it->second.allowedInBundles;
    }
    std::unique_ptr<Component> Create(std::string_view type) const {
        auto it = _types.find(type);
        return it == _types.end() ? nullptr : it->second.factory();
    }

private:
    struct Entry {
        Factory factory;
        bool allowedInBundles;
    };
    StringMap<Entry> _types;
};

}  // namespace quill::engine
