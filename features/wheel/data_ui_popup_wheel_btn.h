#pragma once

#include <memory>

#include "core/framework/callbacks.h"
#include "core/framework/data_node.h"
#include "features/wheel/ui_popup_wheel.h"
#include "platform/engine/handles.h"
#include "server/records/game_product_reply.h"
#include "server/records/player_inbox_reply.h"

namespace Quillamor::Data::UIPopups {

// The wheel's spin button: its wheel, the free spins and the product it sells as the wheel's record
// holds them, and what a spin tap runs.
class DataUIPopupWheelBtn : public GenericDataNode<DataUIPopupWheelBtn> {
public:
    quill::engine::Ref<Quillamor::UIs::UIPopupWheel> _wheelPopupUI;
    std::shared_ptr<Quillamor::API::PlayerInboxReply::Roulette> _rouletteInfo;
    std::shared_ptr<Quillamor::API::GameProductReply::IAPInfo> iAPInfo;
    CB clickedCallBack;
};

}  // namespace Quillamor::Data::UIPopups
