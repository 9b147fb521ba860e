#pragma once

#include <memory>

#include "core/buttons/event_game_button.h"
#include "platform/engine/component.h"
#include "server/records/game_config_reply.h"

namespace Quillamor::Mgrs {

// The game-config document: app versions, the update address and the maintenance notice. Each
// document that arrives runs the version gate: an app older than the minimum version must update
// (an alert whose every button updates), one older than the current version may (an alert that
// the player can cancel).
class GameMgr_GameConfigHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_GameConfigHandler)
public:
    static constexpr const char* kUpdateTitle = "App Update";
    static constexpr const char* kForcedUpdateContent = "New Update Released!\nYou are being redirected to our update page.";
    static constexpr const char* kOptionalUpdateContent = "There is an update on app store";

    std::shared_ptr<Quillamor::API::GameConfigReply::ResponseData> _gameConfigInfo;

    // Keeps the document, then runs the version gate.
    void InitGameConfig(std::shared_ptr<Quillamor::API::GameConfigReply::ResponseData> reply);
    // With a document: opens its update address (an https address only) and quits the app.
    void updateApp();

private:
    using ButtonType = Quillamor::Events::EventGameButton::ButtonType;
    void checkVersion();
    void OpenUpdateAlert(bool forced);
    void OnForcedUpdateClosed(ButtonType pressed);
    void OnOptionalUpdateClosed(ButtonType pressed);
};

}  // namespace Quillamor::Mgrs
