#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/ties/coin_flight.h"
#include "slot_room/bet/slot_mgr_slot_interaction_handler.h"
#include "slot_room/theme/room_theme_source.h"
#include "slot_room/theme/scene_slot_config.h"
#include "tests/app/popups/popup_factory_fixture.h"

namespace Quillamor::App::Testing {

// The flying coins the popups start, noted instead of flown: "coins <amount>" and
// "coins <amount> from <source object>".
class CoinFlightProbe : public quill::engine::Component, public Quillamor::Mgrs::ICoinFlight {
    QUILL_COMPONENT(CoinFlightProbe)
public:
    std::vector<std::string> flights;
    void PlayCoins(const quill::data::Decimal& amount) override { flights.push_back("coins " + amount.ToString()); }
    void PlayCoinsFrom(quill::engine::GameObject& source, const quill::data::Decimal& amount) override {
        flights.push_back("coins " + amount.ToString() + " from " + source.name());
    }

protected:
    void Awake() override;
};

// The room theme the pay table reads while a room is loaded.
class RoomThemeDouble : public quill::engine::Component, public Quillamor::Mgrs::IRoomThemeSource {
    QUILL_COMPONENT(RoomThemeDouble)
public:
    std::shared_ptr<SceneSlotConfig> theme;
    std::shared_ptr<SceneSlotConfig> RoomTheme() const override { return theme; }
    void ToogleFreeSpinEffect(bool) override {}

protected:
    void Awake() override;
};

// The popup factory's scene with the room's lines-and-bet handler (its win-effect flag), a probe
// for the coin flights and a room theme; popups are opened by the real factory from the shipped
// templates.
class ResultPopupsTest : public PopupFactoryTest {
protected:
    Quillamor::Mgrs::SlotMgr_SlotInteractionHandler* roomBets = nullptr;
    CoinFlightProbe* coins = nullptr;
    RoomThemeDouble* roomTheme = nullptr;

    void SetUp() override;

    // Seconds of 60 frames each.
    void RunFor(float seconds);
    // The shipped template of `popupClass` with `change` made to its tree, put in the container
    // slot `field` for the next opening.
    void UseTemplateVariant(std::shared_ptr<quill::engine::Template> Quillamor::Mgrs::PopupUIPrefabContainer::*field,
                            const std::function<void(nlohmann::json&)>& change);
    // The tree member of the popup component's fields in a template tree.
    static nlohmann::json& PopupFields(nlohmann::json& tree);
    // Whether the object at `path` under the shown popup is active in the hierarchy; false when
    // there is none.
    bool ShownActive(const std::string& path) const;
    std::string ShownText(const std::string& path) const;
};

}  // namespace Quillamor::App::Testing
