#pragma once

#include "platform/engine/handles.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_base_feature_handler.h"

namespace Quillamor::UIs {

struct RefMovePoint {
    quill::engine::ObjectRef _startRefPoint;
    quill::engine::ObjectRef _endRefPoint;
    float _startPercentage = 0;
    float _endPercentage = 100;
    void Fields(quill::engine::FieldVisitor& v);

    // How far between the two points the bar stands: 0 below the start percentage, 1 above the
    // end one (and from the value on when both are the same), linear between.
    float Share(float spinProgress) const;
};

// An object sliding from the start point to the end point, on the arc between their world
// positions, as the bar runs between the two percentages.
class UIInGameRoomSpinProgressBar_FeatureSlideMoveHandler : public UIInGameRoomSpinProgressBar_BaseFeatureHandler {
    QUILL_COMPONENT(UIInGameRoomSpinProgressBar_FeatureSlideMoveHandler)
public:
    RefMovePoint _refMovePoint;
    quill::engine::ObjectRef _moverTransform;

    void OnUpdateProgressBar(float spinProgress) override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs
