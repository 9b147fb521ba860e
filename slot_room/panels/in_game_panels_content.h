#pragma once

#include <string_view>

#include "core/ui/view_handler.h"

namespace quill::engine {
class GameObject;
class World;
}  // namespace quill::engine

namespace Quillamor::Mgrs {

// The in-room side panels' templates (`content/widgets/`): the tournament panel with its ranking
// row, and the theme-jackpot panel with its info sheet. Their counting texts and the row's player
// icon are the lobby widgets', registered before the templates load.
inline constexpr std::string_view kTournamentPanelTemplate = "UIInGameJackpotNRanking";
inline constexpr std::string_view kRankingRowTemplate = "UIInGameJackpotNRanking_RankingSlot";
inline constexpr std::string_view kThemeJackpotPanelTemplate = "UIInGameRoomThemeJackpot";

// Makes the panels, their rows, timer and buttons buildable from templates.
void RegisterInGamePanelComponents(quill::engine::World& world);
// Builds both panels under `layer`, hidden until a room shows them, and sets them in the view
// handler's container. A template that cannot be read leaves its panel unset (logged).
void BuildInGamePanels(quill::engine::World& world, quill::engine::GameObject* layer, UIMgr_UIViewHandler::UIContainer& container);

}  // namespace Quillamor::Mgrs
