#pragma once

#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

namespace Quillamor::Mgrs {

// A sound manager's source left unset in the scene: an error line on the console; the calls that
// would play on it then do nothing.
void CheckSourceSet(const quill::engine::Component& owner, const quill::engine::Ref<quill::audio::AudioSource>& source,
                    std::string_view field);

}  // namespace Quillamor::Mgrs
