/*
 * Turns a dependency status into fixed text that matches its enumerator; the returned views point
 * at string literals, so they stay valid for the whole run.
 */
#include "platform/sdk/analytics_service.h"

namespace quill::sdk {

std::string_view NameOf(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available: return "Available";
        case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case AnalyticsDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case AnalyticsDependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case AnalyticsDependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case AnalyticsDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case AnalyticsDependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration. With no default case above, compilers can
    // warn when a new enumerator lacks a name.
    return "UnavailableOther";
}

}  // namespace quill::sdk
