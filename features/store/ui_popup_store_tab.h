#pragma once

#include <cstdint>

namespace Quillamor::UIs {

// The store's tabs, `UIPopupStore::StoreTab`; declared apart so that the store's record can name
// them without the popup.
enum class UIPopupStoreTab : int32_t { Coins = 0, Props = 1, Vip = 2, Count = 3 };

}  // namespace Quillamor::UIs
