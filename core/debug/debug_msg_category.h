#pragma once

#include <string_view>

namespace Quillamor::Mgrs {

// What a log line is about; each has its own switch on the debug manager.
enum class DebugMsgCategory {
    UI = 0,
    GameInfo = 1,
    ServerAPI = 2,
    IAP = 3,
    GameSystem = 4,
    AssetBundle = 5,
    Facebook = 6,
    Sound = 7,
    SocketIO = 8,
};

// The levels a log line is written at; each has its own switch on the debug manager.
enum class DebugMsgLevel {
    Info = 0,
    Error = 1,
    Warning = 2,
};

// The category's enum name as the log writes it ("ServerAPI"); empty for a value outside the enum.
std::string_view DebugMsgCategoryName(DebugMsgCategory category);

}  // namespace Quillamor::Mgrs
