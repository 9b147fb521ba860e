/*
 * Maps a category to its name by using the enum value as an index, so the table must keep the
 * enum's order.
 */
#include "core/debug/debug_msg_category.h"

#include <array>

namespace Quillamor::Mgrs {

std::string_view DebugMsgCategoryName(DebugMsgCategory category) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "UI", "GameInfo", "ServerAPI", "IAP", "GameSystem", "AssetBundle", "Facebook", "Sound", "SocketIO"};
    auto index = static_cast<size_t>(category);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace Quillamor::Mgrs
