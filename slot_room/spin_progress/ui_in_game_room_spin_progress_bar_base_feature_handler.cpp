#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_base_feature_handler.h"

#include <cmath>

#include "platform/data/try_parse.h"

namespace Quillamor::UIs {

void UIInGameRoomSpinProgressBar_BaseFeatureHandler::Init(std::shared_ptr<PlayerData> player) {
    OnUpdateProgressBar(ParseSpinProgress(player.get()));
}

void UIInGameRoomSpinProgressBar_BaseFeatureHandler::OnUpdateProgressBar(float) {}

// "nan" and "inf" parse as floats but are no progress; they would defeat every comparison.
float UIInGameRoomSpinProgressBar_BaseFeatureHandler::ParseSpinProgress(const PlayerData* player) {
    float progress = 0;
    if (player == nullptr || !quill::data::TryParse(player->spinProgress, progress) || !std::isfinite(progress)) return 0;
    return progress;
}

}  // namespace Quillamor::UIs
