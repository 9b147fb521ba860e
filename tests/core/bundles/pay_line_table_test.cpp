#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/bundles/bundled_record.h"
#include "core/bundles/game_config.h"
#include "core/bundles/pay_line_container_config.h"
#include "platform/bundles/json_document.h"
#include "platform/data/json.h"
#include "platform/engine/console.h"

namespace {

using quill::data::Json;

std::vector<std::vector<int>> Cells(const PayLineContainerConfig& table) {
    std::vector<std::vector<int>> cells;
    for (const PayLineConfig& line : table._payLineConfigs) {
        auto& row = cells.emplace_back();
        for (Common::PayLine cell : line._paylines) row.push_back(static_cast<int>(cell));
    }
    return cells;
}

// A new table holds the 50 standard lines, as the cells of the window number them.
TEST(PayLineTable, NewTableHoldsTheFiftyStandardLines) {
    const PayLineContainerConfig table;
    ASSERT_EQ(table._payLineConfigs.size(), 50u);
    EXPECT_EQ(table._objectName, "PayLineContainerConfig");
    const auto cells = Cells(table);
    EXPECT_EQ(cells[0], (std::vector<int>{1, 4, 7, 10, 13}));    // B1 .. B5
    EXPECT_EQ(cells[3], (std::vector<int>{0, 4, 8, 10, 12}));    // A1 B2 C3 B4 A5
    EXPECT_EQ(cells[49], (std::vector<int>{2, 3, 8, 10, 12}));   // C1 A2 C3 B4 A5
    EXPECT_EQ(table.Line(0), nullptr);
    EXPECT_EQ(table.Line(51), nullptr);
    EXPECT_EQ(table.Line(50), &table._payLineConfigs[49]);
    EXPECT_EQ(Quillamor::PayLines::RowOf(Common::PayLine::C5), 2);
    EXPECT_EQ(Quillamor::PayLines::RowOf(Common::PayLine::Count), -1);
}

// The demo game-config bundle carries the standard table and the template each line is drawn with.
TEST(PayLineTable, DemoGameConfigCarriesTheTableAndTheTemplate) {
    auto record = Quillamor::Mgrs::BundledRecord::Load(std::filesystem::path(QUILL_DEMO_BUNDLE_DIR) / "gameconfig", "gameconfig");
    ASSERT_NE(record, nullptr);
    auto config = GameConfig::FromRecord(*record);
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->_paylineContainerConfig, nullptr);
    EXPECT_EQ(Cells(*config->_paylineContainerConfig), Cells(PayLineContainerConfig()));
    ASSERT_NE(config->_payLinePrefab, nullptr);
    EXPECT_EQ(config->_payLinePrefab->name(), "pay_line");
    EXPECT_EQ(config->_payLinePrefab->origin(), quill::engine::Template::Origin::Bundle);
}

// A table that does not fit makes the whole game configuration not fit, saying which line and why.
TEST(PayLineTable, TableThatDoesNotFitIsRefusedWithItsReason) {
    struct Case {
        const char* table;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {R"({"_payLineConfigs":[{"_paylines":["B1","B2","B3","B4","B5"]},{"_paylines":["A1","D2","A3","A4","A5"]}]})",
         "line 2 of the pay-line table 'lines': the cell \"D2\" is none of A1 to C5"},
        {R"({"_payLineConfigs":[{"_paylines":["B1","B2","B3","B4"]}]})", "line 1 of the pay-line table 'lines': a line is not five cells"},
        {R"({"_payLineConfigs":[{"_paylines":[1,4,7,10,13]}]})", "line 1 of the pay-line table 'lines': the cell 1 is none of A1 to C5"},
        {R"({"_objectName":"PayLineContainerConfig"})", "the pay-line table 'lines' has no list _payLineConfigs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        quill::engine::AssetLibrary assets;
        assets.Add(std::make_shared<quill::bundles::JsonDocument>("lines", quill::data::ParseJson(c.table).value()));
        auto main = std::make_shared<quill::bundles::JsonDocument>("gameconfig", Json{{"_paylineContainerConfig", "lines"}});
        quill::engine::ConsoleCapture console;
        EXPECT_EQ(GameConfig::FromRecord(Quillamor::Mgrs::BundledRecord(main, std::move(assets))), nullptr);
        EXPECT_TRUE(console.Contains(std::string("Game config 'gameconfig' does not fit: ") + c.reason)) << console.Text();
    }
}

}  // namespace
