#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/buttons/alert_button_data.h"
#include "core/buttons/event_game_button.h"
#include "core/popups/data_ui_popup_msg.h"
#include "platform/engine/delegate.h"

namespace Quillamor::Data::UIPopups {

// The alert's record: texts, which buttons it shows and how it looks, and who is told which button
// closed it.
class DataUIPopupAlertInfo : public DataUIPopupMsg {
public:
    using ClosedDelegate = quill::engine::Delegate<Quillamor::Events::EventGameButton::ButtonType>;
    using ButtonData = AlertButtonData;
    enum class ButtonMode : int32_t { Confirm = 0, YesNo = 1 };
    enum class DisplayType : int32_t { Error = 0, Warning = 1, SysMsg = 2 };

    ClosedDelegate onClosed;
    std::string _title;
    std::string _content;
    ButtonMode _mode = ButtonMode::Confirm;
    DisplayType _displayType = DisplayType::SysMsg;
    // No list: the default buttons of `_mode`.
    std::optional<std::vector<ButtonData>> btnDataList;
};

}  // namespace Quillamor::Data::UIPopups
