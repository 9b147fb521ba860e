#pragma once

#include <cstdint>

namespace Quillamor::UIs {

// The mailbox's tabs, `UIPopupMailBox::MailBoxTab`; declared apart so that the mailbox's record
// can name them without the popup.
enum class UIPopupMailBoxTab : int32_t { Message = 0, Gift = 1, Count = 2 };

}  // namespace Quillamor::UIs
