#pragma once

#include "core/framework/data_node.h"
#include "platform/engine/delegate.h"

namespace Quillamor::Events {
class EventUIPopupProfileSetting_BaseToggleBtn;  // a settings switch
}

namespace Quillamor::Data::UIPopups {

// A settings switch: whether it is on, and whom a flip tells (the switch and its new state).
class DataUIPopupProfileSetting_ToggleBtn : public GenericDataNode<DataUIPopupProfileSetting_ToggleBtn> {
public:
    bool _isOn = false;
    quill::engine::Delegate<Quillamor::Events::EventUIPopupProfileSetting_BaseToggleBtn*, bool> callBack;
};

}  // namespace Quillamor::Data::UIPopups
