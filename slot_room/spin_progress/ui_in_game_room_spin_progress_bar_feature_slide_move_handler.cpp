#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_slide_move_handler.h"

#include "platform/engine/game_object.h"
#include "platform/engine/vec3_slerp.h"
#include "slot_room/spin_progress/place_at.h"

namespace Quillamor::UIs {

void RefMovePoint::Fields(quill::engine::FieldVisitor& v) {
    v("_startRefPoint", _startRefPoint);
    v("_endRefPoint", _endRefPoint);
    v("_startPercentage", _startPercentage);
    v("_endPercentage", _endPercentage);
}

float RefMovePoint::Share(float spinProgress) const {
    if (spinProgress < _startPercentage) return 0;
    if (spinProgress >= _endPercentage) return 1;
    return (spinProgress - _startPercentage) / (_endPercentage - _startPercentage);
}

void UIInGameRoomSpinProgressBar_FeatureSlideMoveHandler::OnUpdateProgressBar(float spinProgress) {
    const RefMovePoint& points = _refMovePoint;
    if (!_moverTransform || !points._startRefPoint || !points._endRefPoint) return;
    PlaceAt(*_moverTransform.Get(),
            quill::engine::Slerp(points._startRefPoint->position(), points._endRefPoint->position(), points.Share(spinProgress)));
}

void UIInGameRoomSpinProgressBar_FeatureSlideMoveHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_refMovePoint", _refMovePoint);
    v("_moverTransform", _moverTransform);
}

}  // namespace Quillamor::UIs
