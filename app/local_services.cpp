#include "app/local_services.h"

#include "core/analytics/game_analytics.h"
#include "core/device/game_device.h"
#include "core/device/game_keyboard.h"
#include "core/net/game_http.h"
#include "features/store/store_sdk.h"
#include "server/session/identity_sdks.h"

namespace {

quill::sdk::LocalSdkSettings SdkSettings(const std::string& serverUrl, const std::string& caFile) {
    quill::sdk::LocalSdkSettings settings;
    if (!serverUrl.empty()) settings.facebook = {.graphBaseUrl = serverUrl + "/graph", .caFile = caFile};
    return settings;
}

}  // namespace

LocalServices::LocalServices(quill::engine::World& world, const std::filesystem::path& persistentFolder, const std::string& serverUrl,
                             const std::string& caFile)
    : device(persistentFolder), sdk(world, SdkSettings(serverUrl, caFile)), _world(world) {
    Quillamor::GameDevice::Of(world).Use(&device);
    Quillamor::GameKeyboard::Of(world).Use(&sdk.keyboard());
    if (!caFile.empty()) Quillamor::GameHttp::Of(world).Use({.caFile = caFile});
    Quillamor::GameAnalytics::Of(world).Use(&sdk.analytics());
    Quillamor::GameAnalytics::Of(world).UseEngine(&sdk.analytics());
    Quillamor::IdentitySdks::Of(world).Use(&sdk.facebook());
    Quillamor::IdentitySdks::Of(world).Use(&sdk.apple());
    Quillamor::StoreSdk::Of(world).Use(&sdk.store());
}

LocalServices::~LocalServices() {
    Quillamor::IdentitySdks::Of(_world).Clear();
    Quillamor::StoreSdk::Of(_world).Clear();
    Quillamor::GameAnalytics::Of(_world).Use(nullptr);
    Quillamor::GameAnalytics::Of(_world).UseEngine(nullptr);
    Quillamor::GameKeyboard::Of(_world).Use(nullptr);
    Quillamor::GameDevice::Of(_world).Use(nullptr);
}
