#include "core/bundles/pay_line_container_config.h"

#include <algorithm>

namespace {

using Cell = Common::PayLine;
constexpr int kRows = 3;
constexpr int kCells = static_cast<int>(Cell::Count);
constexpr std::array<std::string_view, kCells> kCellNames = {"A1", "B1", "C1", "A2", "B2", "C2", "A3", "B3",
                                                             "C3", "A4", "B4", "C4", "A5", "B5", "C5"};

// The standard lines as the row (0 the top) they take on each reel, line 1 first.
constexpr int kStandardLines[][PayLineConfig::kReels] = {
    {1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0},
    {2, 2, 2, 2, 2},
    {0, 1, 2, 1, 0},
    {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2},
    {2, 2, 1, 0, 0},
    {1, 0, 0, 0, 1},
    {1, 2, 2, 2, 1},
    {1, 0, 1, 0, 1},
    {1, 2, 1, 2, 1},
    {0, 1, 0, 1, 0},
    {2, 1, 2, 1, 2},
    {1, 1, 0, 1, 1},
    {1, 1, 2, 1, 1},
    {0, 1, 1, 1, 0},
    {2, 1, 1, 1, 2},
    {0, 2, 0, 2, 0},
    {2, 0, 2, 0, 2},
    {2, 2, 0, 2, 2},
    {0, 0, 2, 0, 0},
    {0, 2, 2, 2, 0},
    {2, 0, 0, 0, 2},
    {1, 2, 0, 2, 1},
    {1, 0, 2, 0, 1},
    {0, 2, 1, 2, 0},
    {2, 0, 1, 0, 2},
    {0, 0, 0, 1, 2},
    {2, 2, 2, 1, 0},
    {1, 1, 1, 0, 0},
    {1, 1, 1, 2, 2},
    {2, 1, 0, 0, 1},
    {0, 1, 2, 2, 1},
    {1, 0, 1, 2, 1},
    {1, 2, 1, 0, 1},
    {0, 1, 0, 2, 2},
    {2, 1, 2, 0, 0},
    {2, 2, 1, 2, 2},
    {0, 0, 1, 0, 0},
    {1, 1, 0, 2, 2},
    {1, 1, 2, 0, 0},
    {1, 0, 0, 1, 1},
    {1, 2, 2, 1, 1},
    {0, 1, 1, 0, 0},
    {2, 1, 1, 2, 2},
    {0, 2, 1, 0, 2},
    {2, 0, 1, 2, 0},
    {1, 0, 2, 1, 0},
    {1, 2, 0, 1, 2},
    {2, 0, 2, 1, 0},
};

PayLineConfig StandardLine(const int (&rows)[PayLineConfig::kReels]) {
    PayLineConfig line;
    for (size_t reel = 0; reel < PayLineConfig::kReels; ++reel)
        line._paylines[reel] = static_cast<Cell>(static_cast<int>(reel) * kRows + rows[reel]);
    return line;
}

bool ReadCell(const quill::data::Json& name, Cell& cell) {
    if (!name.is_string()) return false;
    const auto found = std::find(kCellNames.begin(), kCellNames.end(), name.get<std::string>());
    if (found == kCellNames.end()) return false;
    cell = static_cast<Cell>(found - kCellNames.begin());
    return true;
}

// One line of a table record; the reason when it does not fit.
std::string ReadLine(const quill::data::Json& record, PayLineConfig& line) {
    const auto cells = record.is_object() ? record.find("_paylines") : record.end();
    if (!record.is_object() || cells == record.end() || !cells->is_array() || cells->size() != PayLineConfig::kReels)
        return "a line is not five cells";
    for (size_t reel = 0; reel < PayLineConfig::kReels; ++reel)
        if (!ReadCell((*cells)[reel], line._paylines[reel])) return "the cell " + (*cells)[reel].dump() + " is none of A1 to C5";
    return {};
}

}  // namespace

PayLineContainerConfig::PayLineContainerConfig(std::string name) : Asset(std::move(name)) {
    for (const auto& rows : kStandardLines) _payLineConfigs.push_back(StandardLine(rows));
}

const PayLineConfig* PayLineContainerConfig::Line(int lineId) const {
    if (lineId < 1 || static_cast<size_t>(lineId) > _payLineConfigs.size()) return nullptr;
    return &_payLineConfigs[static_cast<size_t>(lineId - 1)];
}

std::shared_ptr<PayLineContainerConfig> PayLineContainerConfig::FromJson(std::string name, const quill::data::Json& record,
                                                                         std::string& problem) {
    const auto lines = record.is_object() ? record.find("_payLineConfigs") : record.end();
    if (lines == record.end() || !lines->is_array()) {
        problem = "the pay-line table '" + name + "' has no list _payLineConfigs";
        return nullptr;
    }
    auto table = std::make_shared<PayLineContainerConfig>(std::move(name));
    if (auto objectName = record.find("_objectName"); objectName != record.end() && objectName->is_string())
        table->_objectName = objectName->get<std::string>();
    table->_payLineConfigs.assign(lines->size(), PayLineConfig{});
    for (size_t i = 0; i < lines->size(); ++i) {
        const std::string reason = ReadLine((*lines)[i], table->_payLineConfigs[i]);
        if (reason.empty()) continue;
        problem = "line " + std::to_string(i + 1) + " of the pay-line table '" + table->name() + "': " + reason;
        return nullptr;
    }
    return table;
}

namespace Quillamor::PayLines {

int RowOf(Common::PayLine cell) {
    const int value = static_cast<int>(cell);
    return value >= 0 && value < kCells ? value % kRows : -1;
}

}  // namespace Quillamor::PayLines
