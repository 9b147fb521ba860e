#include "tests/app/popups/result_popups_fixture.h"

#include "core/framework/provided.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "slot_room/bet/slot_mgr.h"

namespace Quillamor::App::Testing {

void CoinFlightProbe::Awake() { Quillamor::Frameworks::Provide<Quillamor::Mgrs::ICoinFlight>(this); }

void RoomThemeDouble::Awake() { Quillamor::Frameworks::Provide<Quillamor::Mgrs::IRoomThemeSource>(this); }

void ResultPopupsTest::SetUp() {
    PopupFactoryTest::SetUp();
    quill::engine::GameObject* slotMgr = world->CreateObject("SlotMgr");
    roomBets = slotMgr->AddComponent<Quillamor::Mgrs::SlotMgr_SlotInteractionHandler>();
    slotMgr->AddComponent<Quillamor::Mgrs::SlotMgr>()->_slotInteractionHandler = roomBets;
    coins = world->CreateObject("CoinFlightProbe")->AddComponent<CoinFlightProbe>();
    roomTheme = world->CreateObject("RoomTheme")->AddComponent<RoomThemeDouble>();
    Step();
    log.Clear();
}

void ResultPopupsTest::RunFor(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

void ResultPopupsTest::UseTemplateVariant(std::shared_ptr<quill::engine::Template> Quillamor::Mgrs::PopupUIPrefabContainer::*field,
                                          const std::function<void(nlohmann::json&)>& change) {
    auto& slot = popups->_popupUIPrefabContainer.*field;
    ASSERT_NE(slot, nullptr);
    nlohmann::json tree = slot->tree();
    change(tree);
    slot = std::make_shared<quill::engine::Template>(slot->name(), std::move(tree));
}

nlohmann::json& ResultPopupsTest::PopupFields(nlohmann::json& tree) { return tree["components"][1]["fields"]; }

bool ResultPopupsTest::ShownActive(const std::string& path) const {
    quill::engine::GameObject* found = Shown() != nullptr ? Shown()->gameObject()->Find(path) : nullptr;
    return found != nullptr && found->activeInHierarchy();
}

std::string ResultPopupsTest::ShownText(const std::string& path) const {
    quill::engine::GameObject* found = Shown() != nullptr ? Shown()->gameObject()->Find(path) : nullptr;
    auto* text = found != nullptr ? found->GetComponent<quill::ui::Text>() : nullptr;
    return text != nullptr ? text->text : "<no label " + path + ">";
}

}  // namespace Quillamor::App::Testing
