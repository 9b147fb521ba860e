#pragma once

#include "core/framework/singleton.h"

namespace Quillamor::Mgrs {

// The main scene's manager of the tween presets. It keeps nothing itself: presets are assets and
// each player keeps what it started.
class AnimationModelManager : public Quillamor::Frameworks::Singleton<AnimationModelManager> {
    QUILL_COMPONENT(AnimationModelManager)
};

}  // namespace Quillamor::Mgrs
