#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

namespace quill::engine {

namespace detail {
inline uint64_t NextCallbackKey() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace detail

// One callable, optionally bound to a component: a bound callback does nothing once its
// component is gone. Two callbacks made from the same method of the same component compare
// equal, so a store can remove what an observer added (`-=`).
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::function<void(Args...)> fn)  // NOLINT: plain lambdas convert
        : _fn(std::move(fn)), _key{detail::NextCallbackKey()} {}
    template <class F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Callback> &&
                 !std::is_same_v<std::decay_t<F>, std::function<void(Args...)>>)
    Callback(F fn)  // NOLINT
        : Callback(std::function<void(Args...)>(std::move(fn))) {}

    template <class T>
    static Callback Method(T* target, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(MethodKey), "member pointer wider than expected");
        Callback c([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
        c._target = target;
        c._bound = true;
        c._key = 0;
        std::memcpy(c._method.data(), &method, sizeof(method));
        return c;
    }
    static Callback Bound(Component* target, std::function<void(Args...)> fn) {
        Callback c(std::move(fn));
        c._target = target;
        c._bound = true;
        return c;
    }

    bool alive() const { return _fn && (!_bound || static_cast<bool>(_target)); }
    explicit operator bool() const { return alive(); }
    void operator()(Args... args) const {
        if (alive()) _fn(std::forward<Args>(args)...);
    }
    bool SameAs(const Callback& other) const {
        return _key == other._key && _target == other._target && _method == other._method;
    }

private:
    using MethodKey = std::array<unsigned char, 16>;
    std::function<void(Args...)> _fn;
    ComponentRef _target;
    bool _bound = false;
    uint64_t _key = 0;
    MethodKey _method{};
};

// A multicast delegate: callbacks combined with `+=`, removed with `-=` (the most recently added
// equal one), called in the order added. Entries whose component is gone are skipped and dropped.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(Callback<Args...> callback) { *this += std::move(callback); }  // NOLINT
    template <class F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
                 !std::is_same_v<std::decay_t<F>, Callback<Args...>>)
    Delegate(F fn)  // NOLINT: a lambda is a delegate of one
        : Delegate(Callback<Args...>(std::function<void(Args...)>(std::move(fn)))) {}

    Delegate& operator+=(Callback<Args...> callback) {
        if (callback) _entries.push_back(std::move(callback));
        return *this;
    }
    // Appends the other delegate's entries, as combining two multicast delegates does. (A
    // template, so that a lambda still converts to one callback, not to a delegate.)
    template <class D>
        requires std::is_same_v<D, Delegate>
    Delegate& operator+=(const D& other) {
        const std::vector<Callback<Args...>> added = other._entries;  // `other` may be this one
        for (const auto& entry : added) *this += entry;
        return *this;
    }
    Delegate& operator-=(const Callback<Args...>& callback) {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
            if (it->SameAs(callback)) {
                _entries.erase(std::next(it).base());
                break;
            }
        return *this;
    }
    void operator()(Args... args) {
        // A callback may add or remove entries, or destroy the delegate's owner: call the ones
        // present when the call began, from a copy, and touch nothing of this after.
        std::erase_if(_entries, [](const auto& e) { return !e.alive(); });
        auto snapshot = _entries;
        for (const auto& entry : snapshot) entry(args...);
    }
    bool empty() const {
        for (const auto& e : _entries)
            if (e.alive()) return false;
        return true;
    }
    explicit operator bool() const { return !empty(); }
    void Clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }

private:
    std::vector<Callback<Args...>> _entries;
};

}  // namespace quill::engine
