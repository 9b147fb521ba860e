#pragma once

#include <string>
#include <vector>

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

    T* MakeNew() {
        if (T* prefab = _prefab.Get()) {
            quill::engine::GameObject* copy = prefab->world().Instantiate(*prefab->gameObject());
            return copy->template GetComponent<T>();
        }
        return quill::engine::World::Current().CreateObject(std::string(T::kTypeName))->template AddComponent<T>();
    }

    std::vector<quill::engine::Ref<T>> _pool;
    quill::engine::Ref<T> _prefab;
};
