/*
 * Reports an unset sound source as one console error naming the component's type, its object and
 * the field; a source that is set produces no output.
 */
#include "core/audio/audio_source_check.h"

#include <string>

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Mgrs {

void CheckSourceSet(const quill::engine::Component& owner, const quill::engine::Ref<quill::audio::AudioSource>& source,
                    std::string_view field) {
    if (source) return;
    quill::engine::Console::Error(std::string(owner.TypeName()) + " on '" + owner.gameObject()->name() + "' has no " +
                                  std::string(field));
}

}  // namespace Quillamor::Mgrs
