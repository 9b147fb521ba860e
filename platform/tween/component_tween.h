#pragma once

#include "platform/engine/handles.h"
#include "platform/tween/shortcuts.h"

namespace quill::tween::detail {

// A tween of one property of a component, read and written through `read(C&)` and
// `write(C&, T)`; the engine calls them only while the component lives.
template <class T, class C, class Read, class Write>
Tween ComponentTween(C* component, T to, float duration, Read read, Write write) {
    engine::Ref<C> ref(component);
    return To<T>(
        component, [ref, read] { return read(*ref.Get()); }, [ref, write](T v) { write(*ref.Get(), v); }, to, duration);
}

}  // namespace quill::tween::detail
