#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "server/ties/counting_number_text.h"

namespace Quillamor::Mgrs {

// A count on the overlay bars (unread mail, claimable missions): `count` 0 or less hides the text
// and its container, else both are shown and the text counts to `text`. Either may be absent.
void ShowCountBadge(CountingNumberText* badge, quill::engine::GameObject* container, int count, const std::string& text);

}  // namespace Quillamor::Mgrs
