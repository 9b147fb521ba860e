#pragma once

#include <string>

#include "core/framework/callbacks.h"

namespace Quillamor::Task {

// The rename: the new nickname to the server, then the player record and profile fetched again,
// then `_cb` (the profile tab built again).
class TaskAppUIPopupProfile_OnClickChangeNamBtn {
public:
    std::string _newNickName;
    CB _cb;

    // Queues the flow; false (with an error) while no task manager runs.
    bool Init();
};

}  // namespace Quillamor::Task
