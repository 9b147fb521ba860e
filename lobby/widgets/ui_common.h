#pragma once

#include "platform/engine/component.h"

// Marks the shared UI holder of the scene, the object the view handler names as `_commonUI`.
class UICommon : public quill::engine::Component {
    QUILL_COMPONENT(UICommon)
};
