#pragma once

#include "platform/engine/game_object.h"

namespace Quillamor::Events {

// What every click of the button bases does: the log line "Clicked <object> button" under UI, and
// the button sound through the audio manager. Both are skipped when their manager is missing.
void LogButtonClick(const quill::engine::GameObject& button);
void PlayButtonClickSound();

}  // namespace Quillamor::Events
