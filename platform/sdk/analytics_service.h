#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/delegate.h"
#include "platform/sdk/analytics_event.h"

namespace quill::sdk {

enum class AnalyticsDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

std::string_view NameOf(AnalyticsDependencyStatus status);

// The analytics service's application object, available once the dependency check succeeded.
struct AnalyticsApp {
    std::string name;
};

// The analytics service: a check of its dependencies at start-up (the result arrives in the
// Deliveries phase of a later frame), its default application object, and named events.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void CheckAndFixDependencies(engine::Callback<AnalyticsDependencyStatus> onChecked) = 0;
    // Empty until a dependency check has reported Available.
    virtual std::optional<AnalyticsApp> DefaultApp() const = 0;
    virtual void LogEvent(std::string name, AnalyticsParameters parameters = {}) = 0;
};

}  // namespace quill::sdk
