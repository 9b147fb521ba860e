#include "lobby/screen/casino_slot_machine_type.h"

namespace Quillamor::UIs {

std::string_view CasinoSlotMachineTypeName(CasinoSlotMachineType type) {
    switch (type) {
        case CasinoSlotMachineType::SIMPLE: return "SIMPLE";
        case CasinoSlotMachineType::NORMAL: return "NORMAL";
        case CasinoSlotMachineType::FAVORITIES: return "FAVORITIES";
        case CasinoSlotMachineType::COMING_SOON: return "COMING_SOON";
    }
    return {};
}

}  // namespace Quillamor::UIs
