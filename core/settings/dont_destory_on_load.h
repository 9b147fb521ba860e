#pragma once

#include "platform/engine/component.h"

// Keeps its object through later scene loads and unloads: when created it leaves the tree of the
// scene it was built in and becomes a root object of the world, which no scene unload destroys.
class DontDestoryOnLoad : public quill::engine::Component {
    QUILL_COMPONENT(DontDestoryOnLoad)

protected:
    void Awake() override;
};
