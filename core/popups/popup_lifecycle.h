#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace Quillamor::UIs {

class UIPopupBase;

// What every popup's enter and exit ask of the managers, each skipped when its manager is missing
// from the scene.

// Logs under UI the step followed by the popup's class name ("OnEnter UIPopupError").
void LogPopupStep(std::string_view step, const UIPopupBase& popup);
// The clip on the music source, or null.
std::shared_ptr<quill::audio::AudioClip> CurrentMusic();
// Cross-fades the music to the clip at full volume over a second.
void PlayPopupMusic(const std::shared_ptr<quill::audio::AudioClip>& clip);
// Tells the popup handler that the popup is closing.
void ForgetPopup(UIPopupBase& popup);

}  // namespace Quillamor::UIs
