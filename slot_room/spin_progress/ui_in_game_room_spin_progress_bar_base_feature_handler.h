#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/player_data.h"

namespace Quillamor::UIs {

// One visual effect of the spin-progress bar, redrawn from each player record: the record's
// `spinProgress` (a percentage, 0 when it does not parse as a finite number) goes to
// `OnUpdateProgressBar`, which the effects override.
class UIInGameRoomSpinProgressBar_BaseFeatureHandler : public quill::engine::Component {
    QUILL_COMPONENT(UIInGameRoomSpinProgressBar_BaseFeatureHandler)
public:
    virtual void Init(std::shared_ptr<PlayerData> player);
    virtual void OnUpdateProgressBar(float spinProgress);

    static float ParseSpinProgress(const PlayerData* player);
};

}  // namespace Quillamor::UIs
