#pragma once

#include <string>

#include "core/tasks/units/task_uc_carrier.h"

namespace Quillamor::Events {
class EventUIPopupProps_PropsUseBtn;
}

namespace Quillamor::Task {

// The flow of a tap on a booster's use button: start the booster at the server, refresh the
// player's record and running boosters, then call the button back.
struct TaskUIPopupProps_OnClickUsePropBtn {
    Quillamor::Events::EventUIPopupProps_PropsUseBtn* _propsUseBtn = nullptr;
    std::string usedAssetTypeCode;

    // Builds and starts the flow; its last step, whose end marks the flow over (null, with an
    // error, when no task manager runs).
    TaskUC_Carrier* Init();
};

// The same flow for a running booster, cancelling it instead.
struct TaskUIPopupProps_OnClickCancelPropBtn {
    Quillamor::Events::EventUIPopupProps_PropsUseBtn* _propsUseBtn = nullptr;
    std::string usedAssetTypeCode;

    TaskUC_Carrier* Init();
};

}  // namespace Quillamor::Task
