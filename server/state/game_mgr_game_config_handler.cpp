#include "server/state/game_mgr_game_config_handler.h"

#include <optional>
#include <string>

#include "core/debug/game_log.h"
#include "core/device/game_device.h"
#include "core/popups/data_ui_popup_alert_info.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/application.h"
#include "platform/engine/console.h"
#include "server/state/dotted_version.h"

namespace Quillamor::Mgrs {

namespace {

using AlertInfo = Quillamor::Data::UIPopups::DataUIPopupAlertInfo;

// The version, or nothing and a line saying which text made the gate unusable.
std::optional<DottedVersion> VersionOf(std::string_view what, const std::string& text) {
    auto version = DottedVersion::Parse(text);
    if (!version)
        GameLogWarning(DebugMsgCategory::GameSystem,
                       "Version check skipped: the " + std::string(what) + " \"" + text + "\" is not a dotted version number");
    return version;
}

}  // namespace

void GameMgr_GameConfigHandler::InitGameConfig(std::shared_ptr<Quillamor::API::GameConfigReply::ResponseData> reply) {
    _gameConfigInfo = std::move(reply);
    checkVersion();
}

void GameMgr_GameConfigHandler::checkVersion() {
    if (_gameConfigInfo == nullptr) return;
    const std::string& current = _gameConfigInfo->androidCurrentSupportVersion;
    const std::string& minimum = _gameConfigInfo->androidMinSupportVersion;
    const std::string app(quill::engine::ApplicationVersion());
    GameLog(DebugMsgCategory::GameSystem, "Current support Ver:" + current + ", Min Ver:" + minimum + ", App ver:" + app);
    // All three texts are parsed before any decision, so each bad one gets its own log line, and a
    // single bad one skips the check.
    const auto appVersion = VersionOf("app version", app);
    const auto minVersion = VersionOf("minimum version", minimum);
    const auto currentVersion = VersionOf("current version", current);
    if (!appVersion || !minVersion || !currentVersion) return;
    // The minimum is tested first because an app below both must get the forced alert. With
    // minimum 1.3.0 and current 1.4.0, app 1.2.0 is forced, 1.3.5 is offered the update, and 1.4.0
    // sees nothing. App "1.4" also gets the offer, as it ranks below "1.4.0".
    if (*minVersion > *appVersion) {
        OpenUpdateAlert(true);
    } else if (*currentVersion > *appVersion) {
        OpenUpdateAlert(false);
    }
}

void GameMgr_GameConfigHandler::OpenUpdateAlert(bool forced) {
    UIMgr* uiMgr = UIMgr::instance();
    UIMgr_UIPopupHandler* popups = uiMgr != nullptr ? uiMgr->_uiPopupHandler.Get() : nullptr;
    if (popups == nullptr) {
        quill::engine::Console::Error("App update: no popup handler in this scene to tell the player");
        return;
    }
    auto alert = std::make_shared<AlertInfo>();
    alert->_title = kUpdateTitle;
    alert->_content = forced ? kForcedUpdateContent : kOptionalUpdateContent;
    alert->_mode = forced ? AlertInfo::ButtonMode::Confirm : AlertInfo::ButtonMode::YesNo;
    alert->_displayType = AlertInfo::DisplayType::SysMsg;
    // The alert's mode and its close handler both follow `forced` and must agree, since the forced
    // handler never looks at the button.
    alert->onClosed = quill::engine::Callback<ButtonType>::Method(
        this, forced ? &GameMgr_GameConfigHandler::OnForcedUpdateClosed : &GameMgr_GameConfigHandler::OnOptionalUpdateClosed);
    popups->CreateUIPopup(PopUpUIType::Alert, CB(), alert, 0, false, false);
}

// The button is ignored, so however the alert reports its closing, the update goes ahead.
void GameMgr_GameConfigHandler::OnForcedUpdateClosed(ButtonType) { updateApp(); }

void GameMgr_GameConfigHandler::OnOptionalUpdateClosed(ButtonType pressed) {
    if (pressed == ButtonType::confirm) updateApp();
}

void GameMgr_GameConfigHandler::updateApp() {
    if (_gameConfigInfo == nullptr) return;
    GameLog(DebugMsgCategory::GameSystem, "Go to app store & quit game!");
    quill::sdk::Device* device = GameDevice::Of(world()).device();
    if (device == nullptr) {
        quill::engine::Console::Error("App update: no device service to open the update page or quit");
        return;
    }
    const std::string& url = _gameConfigInfo->androidAppUpdateURL;
    if (quill::sdk::IsHttpsURL(url)) {
        device->OpenURL(url);
    } else {
        GameLogError(DebugMsgCategory::GameSystem, "The update address is not an https address, so it is not opened: " + url);
    }
    device->Quit();
}

}  // namespace Quillamor::Mgrs
