#pragma once

#include "core/popups/data_ui_popup_msg.h"

namespace Quillamor::Data::UIPopups {

// The revival package's record: nothing of its own, the popup sells the catalogue's offer.
class DataUIPopupRevivalPackage : public DataUIPopupMsg {};

}  // namespace Quillamor::Data::UIPopups
