#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/bundles/pay_line_container_config.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"
#include "slot_room/machine/pay_line_prefab.h"

namespace quill::engine {
class Template;
}

// The room's pay lines: the table in use (the game configuration's, else the standard one) and
// one drawn line per entry, made once when the machine is set up and hidden until shown. Lines
// that start in the same row are spread over five heights so that lines sharing cells stay apart.
class SlotMachineMgr_SlotMachinePayLineHandler : public quill::engine::Component {
    QUILL_COMPONENT(SlotMachineMgr_SlotMachinePayLineHandler)
public:
    static constexpr int kSlots = 5;  // heights a row's lines are spread over

    std::vector<quill::engine::Ref<PayLinePrefab>> _paylinePrefabInstances;  // entry k draws line k + 1

    // Takes the table and the template from the game configuration and draws every line; without
    // a template (logged) no line is drawn, and the table still names the win cells.
    void PreparePayLineInstances();
    // The same with a given table and template.
    void PreparePayLineInstances(std::shared_ptr<const PayLineContainerConfig> table, const quill::engine::Template* prefab);
    // Where that cell's reference point is; the origin when the reels have none.
    quill::engine::Vec3 GetPayLinePosition(int cell) const;

    const PayLineContainerConfig& Table() const { return *_table; }
    // The drawn line with that id (counted from 1), or null.
    PayLinePrefab* Instance(int lineId) const;

private:
    // How many lines the table starts in each row: capacity of a height is a fifth of that.
    using RowCounts = std::array<int, 3>;
    using Occupancy = std::array<std::array<int, kSlots>, 3>;

    void DrawLine(PayLinePrefab& drawn, const PayLineConfig& line, const RowCounts& counts, Occupancy& occupancy) const;

    std::shared_ptr<const PayLineContainerConfig> _table = std::make_shared<PayLineContainerConfig>();
};
