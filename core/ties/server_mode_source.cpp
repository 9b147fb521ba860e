#include "core/ties/server_mode_source.h"

namespace Quillamor::Mgrs {

std::string_view ServerModeName(ServerMode mode) {
    switch (mode) {
        case ServerMode::DEV: return "DEV";
        case ServerMode::AWSUAT: return "AWSUAT";
        case ServerMode::AWSPROD: return "AWSPROD";
        case ServerMode::OWNPROD: return "OWNPROD";
        case ServerMode::UAT: return "UAT";
    }
    return {};
}

}  // namespace Quillamor::Mgrs
