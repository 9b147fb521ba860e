#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/engine/string_hash.h"

namespace quill::engine {

class Component;

// Names to member functions of one component class, for "call the method named X". A class's
// table chains to its base's, so derived classes inherit the names of their bases.
class MethodTable {
public:
    using Method = std::function<void(Component&)>;

    MethodTable(const MethodTable* base, std::initializer_list<std::pair<std::string_view, Method>> methods)
        : _base(base) {
        for (auto& [name, method] : methods) _methods.emplace(std::string(name), method);
    }

    const Method* Find(std::string_view name) const {
        for (const MethodTable* t = this; t != nullptr; t = t->_base) {
            auto it = t->_methods.find(name);
            if (it != t->_methods.end()) return &it->second;
        }
        return nullptr;
    }

    // Adapts a member function without arguments: `MethodTable::Bind(&Bar::UpdateCoin)`.
    template <class T>
    static Method Bind(void (T::*method)()) {
        return [method](Component& c) { (static_cast<T&>(c).*method)(); };
    }

private:
    const MethodTable* _base;
    StringMap<Method> _methods;
};

}  // namespace quill::engine

// Declares a class's method table, chained to the table of `Base` (use `quill::engine::Component`
// at the root). Example:
//   QUILL_METHODS(Bar, Component, {"UpdateCoin", MethodTable::Bind(&Bar::UpdateCoin)})
#define QUILL_METHODS(Self, Base, ...)                                                              \
    static const ::quill::engine::MethodTable& MethodsOf##Self() {                                 \
        static const ::quill::engine::MethodTable table(Base::StaticMethods(), {__VA_ARGS__});     \
        return table;                                                                               \
    }                                                                                               \
    static const ::quill::engine::MethodTable* StaticMethods() { return &MethodsOf##Self(); }      \
    const ::quill::engine::MethodTable* Methods() const override { return StaticMethods(); }
