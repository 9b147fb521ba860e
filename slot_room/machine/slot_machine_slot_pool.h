#pragma once

#include <string>
#include <vector>

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handles.h"
#include "platform/engine/world.h"

// Free symbol objects shared by the reels: a spin takes them from here and gives them back,
// so once the pool holds enough no symbol object is made again.
template <class T>
class SlotMachine_SlotPool {
public:
    void Init(T* prefab) { _prefab = prefab; }

    void AddToPool(T* instance) {
        quill::engine::GameObject* object = instance->gameObject();
        object->SetActive(false);
        object->transform().localPosition = {};
        _pool.push_back(instance);
    }

    // A free instance, or a new copy of the template (an empty object carrying a T without one);
    // active either way.
    T* GetNewInstance() {
        T* instance = TakeFree();
        if (instance == nullptr) instance = MakeNew();
        instance->gameObject()->SetActive(true);
        return instance;
    }

    size_t freeCount() const { return _pool.size(); }

private:
    T* TakeFree() {
        while (!_pool.empty()) {
            T* instance = _pool.front().Get();
            _pool.erase(_pool.begin());
            if (instance != nullptr && !instance->gameObject()->destroying()) return instance;
        }
        return nullptr;
    }

    // A template whose copy lacks a T (its type not registered for building) yields bare ones.
    T* MakeNew() {
        quill::engine::World& world = quill::engine::World::Current();
        if (T* prefab = _prefab.Get()) {
            quill::engine::GameObject* copy = world.Instantiate(*prefab->gameObject());
            if (T* instance = copy != nullptr ? copy->template GetComponent<T>() : nullptr) return instance;
            quill::engine::Console::Error("The template '" + prefab->gameObject()->name() + "' does not copy its " + std::string(T::kTypeName));
            if (copy != nullptr) world.Destroy(copy);
            _prefab = nullptr;
        }
        return world.CreateObject(std::string(T::kTypeName))->template AddComponent<T>();
    }

    std::vector<quill::engine::Ref<T>> _pool;
    quill::engine::Ref<T> _prefab;
};
