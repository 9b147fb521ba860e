#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/common.h"
#include "platform/data/json.h"
#include "platform/engine/asset.h"
#include "platform/engine/math_types.h"

// One pay line: the cell it takes on each reel, left to right.
struct PayLineConfig {
    static constexpr size_t kReels = 5;
    std::array<Common::PayLine, kReels> _paylines{};
    quill::engine::Color _lineColor;  // kept with the table; the drawn colour comes from the room
};

// The table of pay lines the game knows: entry k is line k + 1. A new table holds the game's 50
// standard lines; the game-config bundle may carry another one.
class PayLineContainerConfig : public quill::engine::Asset {
public:
    explicit PayLineContainerConfig(std::string name = "PayLineContainerConfig");

    std::string _objectName = "PayLineContainerConfig";
    std::vector<PayLineConfig> _payLineConfigs;

    // The line with that id (counted from 1), or null outside the table.
    const PayLineConfig* Line(int lineId) const;

    // Reads a table record: {"_objectName": ..., "_payLineConfigs": [{"_paylines": ["B1", ...]}, ...]},
    // each line five cell names from A1 to C5. Null with the reason in `problem` when it does not fit.
    static std::shared_ptr<PayLineContainerConfig> FromJson(std::string name, const quill::data::Json& record, std::string& problem);
};

namespace Quillamor::PayLines {

// The row of a cell (0 the top), -1 for a value outside the grid.
int RowOf(Common::PayLine cell);

}  // namespace Quillamor::PayLines
