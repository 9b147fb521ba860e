#include "tests/app/popups/popup_factory_fixture.h"

#include "app/main_scene.h"
#include "core/audio/audio_mgr.h"
#include "core/framework/provided.h"
#include "core/ui/ui_mgr.h"
#include "platform/storage/data_folders.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"

namespace Quillamor::App::Testing {
namespace {

// "Enter Game" ends with its one-second fade-in.
constexpr int kStartUpFrames = 70;

}  // namespace

void SlotRoomDoubles::Awake() {
    Quillamor::Frameworks::Provide<Quillamor::Mgrs::ISlotMachineState>(this);
    Quillamor::Frameworks::Provide<Quillamor::Mgrs::IBonusGamePrefabSource>(this);
}

void PopupFactoryTest::SetUp() {
    _previousFolder = quill::storage::DataFolders::Persistent();
    quill::storage::DataFolders::SetPersistent(persistent.Path());
    world = std::make_unique<quill::engine::World>();
    BuildMainScene(*world, sceneOptions);
    popups = Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get();

    gameMgr = Quillamor::Mgrs::GameMgr::instance();
    playerMgr = Quillamor::Mgrs::PlayerMgr::instance();
    room = world->CreateObject("SlotRoom")->AddComponent<SlotRoomDoubles>();
    Step(kStartUpFrames);  // the start-up flow has entered the game and faded in
    // The rows are tried over an empty screen: the login screen's game-config request (there is
    // no server here) would end in its own "Network Lost" alert.
    Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler->GoToCorrespondingUI(Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType::UIEmpty,
                                                                           nullptr);
    log.Clear();
}

void PopupFactoryTest::TearDown() {
    // The world goes first, while storage still points at the temporary folder.
    world.reset();
    quill::storage::DataFolders::SetPersistent(_previousFolder);
}

CB PopupFactoryTest::Closing(const std::string& label) {
    // The label is copied into the callback, but the fixture is held by pointer and must outlive
    // it.
    return [this, label] { closed.push_back(label); };
}

void PopupFactoryTest::Open(PopUpUIType type, CB closePopupCB, std::shared_ptr<Quillamor::Data::DataNode> data) {
    popups->CreateUIPopup(type, std::move(closePopupCB), std::move(data), 0, false, false);
    Step(2);
}

void PopupFactoryTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(1.0f / 60);
}

bool PopupFactoryTest::ShownUnder(quill::engine::ObjectRef holder) const {
    return Shown() != nullptr && Shown()->gameObject()->parent() == holder.Get();
}

bool PopupFactoryTest::TapClose(const char* path) {
    quill::engine::GameObject* close = Shown() != nullptr ? Shown()->gameObject()->Find(path) : nullptr;
    auto* button = close != nullptr ? close->GetComponent<quill::ui::Button>() : nullptr;
    return button != nullptr && quill::ui::Tap(*button);
}

std::vector<std::string> PopupFactoryTest::EffectsPlaying() const {
    std::vector<std::string> names;
    for (const quill::audio::Voice& voice : Quillamor::Mgrs::AudioMgr::instance()->_sfxHandler->_audioSource->oneShots())
        names.push_back(voice.clip->name());
    return names;
}

std::shared_ptr<Quillamor::API::CreateSlotBetReply::ResponseData> PopupFactoryTest::StoreSpinResult(
    const std::string& payAmount, const std::string& bonusTotal) {
    auto result = std::make_shared<Quillamor::API::CreateSlotBetReply::ResponseData>();
    result->payAmount = payAmount;
    result->extraPayAmount = "0";
    if (!bonusTotal.empty()) result->bonus.emplace().totalReward = bonusTotal;
    gameMgr->_casinoRoomSlotBetHandler->_curSlotGameInfo = result;
    return result;
}

}  // namespace Quillamor::App::Testing
