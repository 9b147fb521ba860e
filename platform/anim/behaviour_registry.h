#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/anim/state_behaviour.h"

namespace quill::anim {

// The behaviour types a controller may name. Game code registers its own at start-up; a name
// that is not registered makes nothing (and the animator logs it).
class BehaviourRegistry {
public:
    template <class T>
    void Register() {
        _types[std::string(T::kTypeName)] = [] { return std::make_unique<T>(); };
    }
    std::unique_ptr<StateBehaviour> Create(std::string_view type) const {
        auto it = _types.find(std::string(type));
        return it == _types.end() ? nullptr : it->second();
    }

private:
    std::unordered_map<std::string, std::function<std::unique_ptr<StateBehaviour>()>> _types;
};

}  // namespace quill::anim
