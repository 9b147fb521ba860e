#include "slot_room/machine/slot_machine_mgr_slot_machine_pay_line_handler.h"

#include <algorithm>

#include "core/bundles/asset_bundle_mgr.h"
#include "core/debug/game_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "slot_room/machine/slot_machine_mgr.h"

namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using quill::engine::Vec3;

constexpr float kSlotStep = 0.3f * PayLinePrefab::kUnit;
constexpr float kLowestSlot = -0.7f * PayLinePrefab::kUnit;
constexpr float kDepth = -5.0f * PayLinePrefab::kUnit;

// The row a line starts in when its first cell is on the first reel; any other first cell counts
// as no row.
int StartRow(const PayLineConfig& line) {
    const int first = static_cast<int>(line._paylines.front());
    return first >= 0 && first < 3 ? first : -1;
}

Vec3 PositionOf(const std::vector<quill::engine::ObjectRef>& points, int index) {
    if (index < 0 || static_cast<size_t>(index) >= points.size()) return {};
    const quill::engine::GameObject* point = points[static_cast<size_t>(index)].Get();
    return point != nullptr ? point->position() : Vec3{};
}

using ReelPoints = std::vector<quill::engine::ObjectRef> SlotMachineMgr_SlotMachineHandler::*;

// A reference point of the machine's reels; the origin without reels.
Vec3 ReelPoint(ReelPoints points, int index) {
    const SlotMachineMgr* machine = SlotMachineMgr::instance();
    const SlotMachineMgr_SlotMachineHandler* reels = machine != nullptr ? machine->_slotMachineHandler.Get() : nullptr;
    return reels != nullptr ? PositionOf(reels->*points, index) : Vec3{};
}

}  // namespace

void SlotMachineMgr_SlotMachinePayLineHandler::PreparePayLineInstances() {
    auto* bundles = Quillamor::Mgrs::AssetBundleMgr::instance();
    auto config = bundles != nullptr ? bundles->GetGameConfigAB() : nullptr;
    std::shared_ptr<const PayLineContainerConfig> table = config != nullptr ? config->_paylineContainerConfig : nullptr;
    if (table == nullptr) table = std::make_shared<PayLineContainerConfig>();
    PreparePayLineInstances(std::move(table), config != nullptr ? config->_payLinePrefab.get() : nullptr);
}

void SlotMachineMgr_SlotMachinePayLineHandler::PreparePayLineInstances(std::shared_ptr<const PayLineContainerConfig> table,
                                                                       const quill::engine::Template* prefab) {
    _table = std::move(table);
    if (prefab == nullptr) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::GameSystem, "The game configuration has no pay-line template; no pay line is drawn");
        return;
    }
    RowCounts counts{};
    for (const PayLineConfig& line : _table->_payLineConfigs)
        if (const int row = StartRow(line); row >= 0) ++counts[static_cast<size_t>(row)];
    Occupancy occupancy{};
    for (const PayLineConfig& line : _table->_payLineConfigs) {
        quill::engine::GameObject* object = world().Instantiate(*prefab, gameObject());
        PayLinePrefab* drawn = object != nullptr ? object->GetComponent<PayLinePrefab>() : nullptr;
        if (drawn != nullptr) {
            DrawLine(*drawn, line, counts, occupancy);
            object->SetActive(false);
        } else {
            Quillamor::Mgrs::GameLogError(DebugMsgCategory::GameSystem, "The pay-line template '" + prefab->name() + "' builds no PayLinePrefab");
            if (object != nullptr) world().Destroy(object);
        }
        _paylinePrefabInstances.emplace_back(drawn);
    }
}

void SlotMachineMgr_SlotMachinePayLineHandler::DrawLine(PayLinePrefab& drawn, const PayLineConfig& line, const RowCounts& counts,
                                                       Occupancy& occupancy) const {
    const int startRow = StartRow(line);
    const size_t row = startRow >= 0 ? static_cast<size_t>(startRow) : 0;
    const int capacity = startRow >= 0 ? counts[row] / kSlots : 0;
    auto& heights = occupancy[row];
    const auto free = std::find_if(heights.begin(), heights.end(), [capacity](int taken) { return taken < capacity; });
    const size_t slot = free != heights.end() ? static_cast<size_t>(free - heights.begin()) : kSlots - 1;
    ++heights[slot];
    const Vec3 offset{0, static_cast<float>(slot) * kSlotStep + kLowestSlot, kDepth};

    // The right edge follows the last cell's row; a last cell outside the grid takes the top one.
    const int endRow = std::max(Quillamor::PayLines::RowOf(line._paylines.back()), 0);
    std::vector<Vec3> points{ReelPoint(&SlotMachineMgr_SlotMachineHandler::_slotRefStartingPoints, static_cast<int>(row))};
    for (Common::PayLine cell : line._paylines) points.push_back(GetPayLinePosition(static_cast<int>(cell)));
    points.push_back(ReelPoint(&SlotMachineMgr_SlotMachineHandler::_slotRefEndingPoints, endRow));
    const size_t segments = std::min(drawn._lineRenderers.size(), points.size() - 1);
    for (size_t k = 0; k < segments; ++k)
        if (quill::ui::LineRenderer* segment = drawn._lineRenderers[k].Get()) segment->positions = {points[k] + offset, points[k + 1] + offset};
}

quill::engine::Vec3 SlotMachineMgr_SlotMachinePayLineHandler::GetPayLinePosition(int cell) const {
    return ReelPoint(&SlotMachineMgr_SlotMachineHandler::_slotRefPoints, cell);
}

PayLinePrefab* SlotMachineMgr_SlotMachinePayLineHandler::Instance(int lineId) const {
    if (lineId < 1 || static_cast<size_t>(lineId) > _paylinePrefabInstances.size()) return nullptr;
    return _paylinePrefabInstances[static_cast<size_t>(lineId - 1)].Get();
}
