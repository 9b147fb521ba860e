#pragma once

#include <string>

#include "core/framework/data_node.h"
#include "features/inbox/ui_popup_mission.h"
#include "platform/engine/handles.h"

namespace Quillamor::Data::UIPopups {

// A mission row's claim button: the popup it belongs to and the gift a claim redeems.
class DataUIPopupMission_ClaimBtn : public GenericDataNode<DataUIPopupMission_ClaimBtn> {
public:
    quill::engine::Ref<Quillamor::UIs::UIPopupMission> _refUI;
    std::string _missionPlayerGift;
};

}  // namespace Quillamor::Data::UIPopups
