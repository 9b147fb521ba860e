#include "server/session/login_loading_time.h"

#include <cstdio>

#include "core/analytics/game_analytics.h"
#include "core/debug/game_log.h"
#include "core/device/game_device.h"

namespace Quillamor::Session {

namespace {

std::string DeviceTypeName(quill::sdk::DeviceType type) {
    switch (type) {
        case quill::sdk::DeviceType::Unknown: return "Unknown";
        case quill::sdk::DeviceType::Handheld: return "Handheld";
        case quill::sdk::DeviceType::Console: return "Console";
        case quill::sdk::DeviceType::Desktop: return "Desktop";
    }
    return "Unknown";
}

}  // namespace

std::string SecondsText(double seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

quill::sdk::AnalyticsParameters LoginLoadingTimeParameters(double seconds, const quill::sdk::DeviceInfo& device) {
    return {
        {"總時間", SecondsText(seconds)},
        {"運行設備", DeviceTypeName(device.type)},
        {"設備型號", device.model},
        {"OS", device.operatingSystem},
        {"CPU core unit", int64_t{device.processorCount}},
        {"CPU core 類型", device.processorType},
        {"CPU core 頻率", int64_t{device.processorFrequencyMHz}},
        {"顯示卡Memory", int64_t{device.graphicsMemoryMB}},
        {"Ram", int64_t{device.systemMemoryMB}},
    };
}

void ReportLoginLoadingTime(quill::engine::World& world, double seconds) {
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::GameInfo, "Login Loading Time: " + SecondsText(seconds) + " second");
    const quill::sdk::Device* device = GameDevice::Of(world).device();
    const quill::sdk::DeviceInfo info = device != nullptr ? device->Info() : quill::sdk::DeviceInfo{};
    GameAnalytics::Of(world).LogEvent(kLoginLoadingTimeEvent, LoginLoadingTimeParameters(seconds, info));
}

}  // namespace Quillamor::Session
