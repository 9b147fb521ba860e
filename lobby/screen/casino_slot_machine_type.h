#pragma once

#include <cstdint>
#include <string_view>

namespace Quillamor::UIs {

// Which casinos a lobby row takes: its name is compared with the casino record's `casinoType`.
enum class CasinoSlotMachineType : int32_t { SIMPLE = 0, NORMAL = 1, FAVORITIES = 2, COMING_SOON = 3 };

std::string_view CasinoSlotMachineTypeName(CasinoSlotMachineType type);

}  // namespace Quillamor::UIs
