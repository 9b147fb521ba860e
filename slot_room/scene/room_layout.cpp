#include "slot_room/scene/room_layout.h"

#include <cmath>
#include <vector>

#include "platform/engine/game_object.h"
#include "slot_room/machine/slot_machine.h"

namespace Quillamor::Mgrs {

namespace {

constexpr int kVisibleCells = 3;

bool Finite(quill::engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string ReelProblem(const SlotMachine& reel) {
    const float pitch = reel._slotPrefabSize.y;
    if (!reel._attachParent) return "has no strip container";
    if (!Finite(reel._startPt) || !Finite(reel._endPt) || !Finite(reel._endPt1)) return "has a point that is not a number";
    if (!(reel._slotPrefabSize.x > 0) || !(pitch > 0) || !std::isfinite(reel._slotPrefabSize.x) || !std::isfinite(pitch))
        return "has no symbol size";
    if (!(reel._endPt.y < reel._endPt1.y)) return "ends its strip above the bottom cell";
    if (!(reel._endPt1.y + pitch * (kVisibleCells - 1) <= reel._startPt.y)) return "starts its strip below the top cell";
    if (reel.reservedInstanceCount < kVisibleCells) return "keeps fewer symbols on its strip than it shows";
    return {};
}

}  // namespace

std::string RoomLayoutProblem(const quill::engine::GameObject& room) {
    const std::vector<SlotMachine*> reels = room.GetComponentsInChildren<SlotMachine>(true);
    if (reels.size() != kRoomReelCount)
        return "the room has " + std::to_string(reels.size()) + " reels, not " + std::to_string(kRoomReelCount);
    for (size_t i = 0; i < reels.size(); ++i) {
        const std::string problem = ReelProblem(*reels[i]);
        if (!problem.empty()) return "reel " + std::to_string(i) + " " + problem;
        if (i > 0 && !(reels[i - 1]->gameObject()->position().x < reels[i]->gameObject()->position().x))
            return "reel " + std::to_string(i) + " is not right of reel " + std::to_string(i - 1);
    }
    return {};
}

}  // namespace Quillamor::Mgrs
