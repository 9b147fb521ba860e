#pragma once

#include <cstdint>

namespace Quillamor::UIs {

// The props tab's panels, `UIPopupStore_PropsTab::PropsTab`; declared apart so that its slots can
// name them without the tab.
enum class UIPopupStorePropsTab : int32_t { PropsReward = 0, PropsExp = 1, Count = 2 };

}  // namespace Quillamor::UIs
