#pragma once

#include <memory>

#include "core/ties/view_contracts.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "server/records/player_data.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_base_progress_bar_handler.h"

class SceneSlotConfig;

namespace Quillamor::UIs {

// The room's spin-progress panel: while shown it holds the bar of the room's theme (none when the
// theme has no bar template) and redraws it from every player record.
class UIInGameRoomSpinProgress : public InGameRoomSpinProgressView {
    QUILL_COMPONENT(UIInGameRoomSpinProgress)
public:
    quill::engine::Ref<UIInGameRoomSpinProgress_BaseProgressBarHandler> _progressBarHandler;

    // The player-info observer.
    void UpdateSpinProgress(std::shared_ptr<PlayerData> player);
    SpinProgressBarView* currentProgressBar() const override { return _progressBarHandler.Get(); }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The theme's scene manager may come a frame after the panel is shown.
    quill::engine::Routine ShowThemeBar();
    void BuildThemeBar(const SceneSlotConfig& theme);
};

}  // namespace Quillamor::UIs
