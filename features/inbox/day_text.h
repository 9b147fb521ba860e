#pragma once

#include <string>

namespace Quillamor::UIs {

// How many days a mailbox row has left: "{0}DAYS" with the server's text ("3DAYS").
inline std::string DayText(const std::string& days) { return days + "DAYS"; }

}  // namespace Quillamor::UIs
