#pragma once

#include <string>

#include "platform/engine/world.h"
#include "platform/sdk/analytics_event.h"
#include "platform/sdk/device.h"

namespace Quillamor::Session {

inline constexpr const char* kLoginLoadingTimeEvent = "Login Loading Time";

// Seconds with two decimals ("3.25").
std::string SecondsText(double seconds);
// The event's parameters: the time and what the device reports about itself, never its
// identifier (the device login's credential).
quill::sdk::AnalyticsParameters LoginLoadingTimeParameters(double seconds, const quill::sdk::DeviceInfo& device);
// Logs "Login Loading Time: <seconds> second" and sends the analytics event; without a device
// service the device parameters are those of an unknown device.
void ReportLoginLoadingTime(quill::engine::World& world, double seconds);

}  // namespace Quillamor::Session
