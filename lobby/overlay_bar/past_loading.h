#pragma once

namespace Quillamor::UIs {

// The player is in the lobby or a room, past the sign-in and the loading: what the bars show from
// then on may draw the eye (notices, flying icons).
bool IsPastLoading();

}  // namespace Quillamor::UIs
