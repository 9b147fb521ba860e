/*
 * Adds AudioSource to the component registry that the caller passes in.
 */
#include "platform/audio/register.h"

#include "platform/audio/audio_source.h"

namespace quill::audio {

void RegisterComponents(engine::ComponentRegistry& registry) { registry.Register<AudioSource>(); }

}  // namespace quill::audio
