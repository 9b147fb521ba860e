#include "tests/core/popups/popup_scene.h"

#include <gtest/gtest.h>

#include "core/framework/provided.h"
#include "core/popups/alert_template.h"
#include "core/popups/instantiate_popup.h"
#include "core/popups/register_popups.h"
#include "core/ui/register.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/register.h"
#include "platform/audio/register.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tap.h"
#include "platform/ui/ui_components.h"

using namespace Quillamor;
using quill::engine::GameObject;
using quill::engine::Template;

namespace {

// The root stretches over its parent, and the close buttons sit 200 units to either side so that a
// tap on one cannot land on the other. Entries such as "Close@EventPopupConfirmButton" name a
// child and the component on it, so renaming a child means changing its entry too.
const char* kTestPopup = R"({
  "name": "TestPopup",
  "components": [
    { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
    { "type": "TestPopup", "fields": {
        "_confirmButtons": ["Close@EventPopupConfirmButton", "CloseToo@EventPopupConfirmButton"],
        "_cleanUpObjsBeforeExit": ["Glow"] } } ],
  "children": [
    { "name": "Close", "components": [
        { "type": "RectTransform", "fields": { "sizeDelta": [100, 100], "anchoredPosition": [-200, 0] } },
        { "type": "Image" }, { "type": "Button" }, { "type": "EventPopupConfirmButton" } ] },
    { "name": "CloseToo", "components": [
        { "type": "RectTransform", "fields": { "sizeDelta": [100, 100], "anchoredPosition": [200, 0] } },
        { "type": "Image" }, { "type": "Button" }, { "type": "EventPopupConfirmButton" } ] },
    { "name": "Glow" } ]
})";

// Makes a variant of the test popup: `extraFields` are laid over the popup component's own fields,
// and the result is added to the world's assets under `name`, where tests can find it.
std::shared_ptr<Template> TestPopupTemplate(quill::engine::World& world, const char* name,
                                            const nlohmann::json& extraFields, bool withClipPlayer) {
    nlohmann::json tree = nlohmann::json::parse(kTestPopup);
    // Index 1 is the "TestPopup" entry, after "RectTransform". Reordering the components in the
    // JSON would put the fields on the wrong one.
    tree["components"][1]["fields"].update(extraFields);
    // The player does not start by itself, so a clip found playing was started by the popup.
    if (withClipPlayer)
        tree["components"].push_back(
            {{"type", "ClipPlayer"},
             {"fields", {{"clips", nlohmann::json::array({"OnEnter"})}, {"playAutomatically", false}}}});
    auto made = std::make_shared<Template>(name, std::move(tree));
    world.assets().Add(made);
    return made;
}

// Makes a canvas object stretched over its parent, with a raycaster so that taps can reach what is
// on it. A higher `order` lies above a lower one.
GameObject* Canvas(quill::engine::World& world, const char* name, int order, GameObject* parent = nullptr) {
    GameObject* object = world.CreateObject(name, parent);
    auto* rect = object->AddComponent<quill::ui::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    object->AddComponent<quill::ui::Canvas>()->sortingOrder = order;
    object->AddComponent<quill::ui::GraphicRaycaster>();
    return object;
}

const char* TypeLabel(Mgrs::PopUpUIType type) {
    switch (type) {
        case Mgrs::PopUpUIType::Store:
            return "Store";
        case Mgrs::PopUpUIType::Mission:
            return "Mission";
        case Mgrs::PopUpUIType::WinEffect:
            return "WinEffect";
        case Mgrs::PopUpUIType::Props:
            return "Props";
        case Mgrs::PopUpUIType::PayTable:
            return "PayTable";
        // Types without a label of their own share one, so a test that must tell them apart needs
        // a new case here.
        default:
            return "other";
    }
}

}  // namespace

// Null when there is no such child or it has no button; the tests dereference the result directly,
// so a wrong name crashes there.
quill::ui::Button* TestPopup::Button(const char* name) const {
    GameObject* found = gameObject()->Find(name);
    return found != nullptr ? found->GetComponent<quill::ui::Button>() : nullptr;
}

::testing::AssertionResult TapButton(const TestPopup* popup, const char* name) {
    if (popup == nullptr) return ::testing::AssertionFailure() << "no popup to tap '" << name << "' on";
    quill::ui::Button* button = popup->Button(name);
    if (button == nullptr) return ::testing::AssertionFailure() << "the popup has no button '" << name << "'";
    if (!quill::ui::Tap(*button)) return ::testing::AssertionFailure() << "the tap did not reach '" << name << "'";
    return ::testing::AssertionSuccess();
}

void TestPopupFactory::Awake() { Frameworks::Provide<Mgrs::IUIPopupFactory>(this); }

UIs::UIPopupBase* TestPopupFactory::CreatePopup(Mgrs::UIMgr_UIPopupHandler& handler, Mgrs::PopUpUIType popupUIType,
                                                CB closePopupCB, std::shared_ptr<Data::DataNode> data) {
    const bool inGame = popupUIType == Mgrs::PopUpUIType::WinEffect;
    // Picks the variant by type: Props closes itself, PayTable has music and the entry clip, and
    // the rest, WinEffect included, get the plain one.
    const std::shared_ptr<Template>& prefab = popupUIType == Mgrs::PopUpUIType::Props      ? autoClosing
                                              : popupUIType == Mgrs::PopUpUIType::PayTable ? withMusic
                                                                                           : plain;
    auto* popup = Mgrs::InstantiatePopup<TestPopup>(
        prefab, (inGame ? handler._popupUIInGameHolder : handler._popupUISystemHolder).Get());
    // Data that is null or of another type gives null here, and the popup then gets a fresh
    // record. A fitting record is used as it is, so the caller's own object receives the close
    // callback.
    auto record = std::dynamic_pointer_cast<Data::UIPopups::DataUIPopupMsg>(data);
    if (!record) record = std::make_shared<Data::UIPopups::DataUIPopupMsg>();
    record->_confirmDelegate = std::move(closePopupCB);
    // The record must hold its callback before the popup enters, and the journal entry comes
    // after, so "open" means that OnEnter() has returned.
    popup->OnEnter(record);
    journal->push_back(std::string("open ") + TypeLabel(popupUIType));
    return popup;
}

PopupScene::PopupScene() {
    quill::engine::World& w = *world;
    quill::ui::RegisterComponents(w.registry());
    quill::anim::RegisterComponents(w.registry());
    quill::audio::RegisterComponents(w.registry());
    UIs::RegisterComponents(w);
    UIs::RegisterPopupComponents(w);
    w.registry().Register<TestPopup>();
    world->FindObjectOfType<Mgrs::DebugMgr>()->isScreenDebug = false;
    w.assets().Add(popupTune);
    w.assets().Add(std::make_shared<quill::anim::AnimationClip>(
        "OnEnter", 0.5f, quill::anim::WrapMode::Once, std::vector<quill::anim::ClipEvent>{{0.25f, "Sparkle"}}));

    // The orders rise from 0 to 20 for the layers, then 30 and 40 for the holders, so popups lie
    // above every screen and system popups above in-game ones.
    GameObject* layers[3] = {Canvas(w, "UILayer1", 0), Canvas(w, "UILayer2", 10), Canvas(w, "UILayer3", 20)};
    GameObject* playObject = w.CreateObject("Play", layers[0]);
    playObject->AddComponent<quill::ui::RectTransform>()->sizeDelta = {200, 80};
    playObject->AddComponent<quill::ui::Image>();
    // Sits on the lowest layer and serves as the probe for ScreensTakeInput().
    play = playObject->AddComponent<quill::ui::Button>();

    GameObject* mgr = w.CreateObject("UIMgr");
    uiMgr = mgr->AddComponent<Mgrs::UIMgr>();
    uiMgr->_uiLayer1 = layers[0];
    uiMgr->_uiLayer2 = layers[1];
    uiMgr->_uiLayer3 = layers[2];
    popups = mgr->AddComponent<Mgrs::UIMgr_UIPopupHandler>();
    uiMgr->_uiPopupHandler = popups;
    popups->_popupUIInGameHolder = Canvas(w, "PopupInGameHolder", 30);
    popups->_popupUISystemHolder = Canvas(w, "PopupSystemHolder", 40);
    popups->_popupUIPrefabContainer._popupUIErrorPrefab = Quillamor::Mgrs::LoadAlertTemplate(w);
    popups->_popupUIPrefabContainer._popupUIMsgPrefab = std::make_shared<Template>(
        "UIPopupMsg", nlohmann::json::parse(R"({"name": "UIPopupMsg", "components": [{"type": "UIPopupMsg"}]})"));

    auto* factory = w.CreateObject("PopupFactory")->AddComponent<TestPopupFactory>();
    factory->journal = journal;
    factory->plain = TestPopupTemplate(w, "TestPopup", nlohmann::json::object(), false);
    // The time here is what the auto-close tests step around with 0.9 s and 0.2 s; change them
    // together.
    factory->autoClosing =
        TestPopupTemplate(w, "AutoClosingPopup", {{"_isAutoClose", true}, {"_timeToAutoClose", 1.0}}, false);
    factory->withMusic = TestPopupTemplate(w, "MusicPopup", {{"BGMClip", "popup_tune"}}, true);
    // Runs the first frame here, so a test starts with the scene already set up.
    w.Step(0.05f);
}

void PopupScene::Request(PopUpUIType type, const std::string& label, float delay, bool isSwap, bool canSync,
                         std::shared_ptr<Data::DataNode> data) {
    popups->CreateUIPopup(type, Journaling("closed " + label), std::move(data), delay, isSwap, canSync);
}

// The count is read when the popup closes, not when it is requested. The callback keeps `this`, so
// it must not run after the scene is gone.
CB PopupScene::Journaling(const std::string& entry) {
    return CB(
        [this, entry] { journal->push_back(entry + " (listed " + std::to_string(popups->GetCurPopupCount()) + ")"); });
}

void PopupScene::Step(int frames) {
    // Frames are a fixed 0.05 s, so a delay of 0.5 s takes about ten of them.
    for (int i = 0; i < frames; ++i) world->Step(0.05f);
}

std::vector<TestPopup*> PopupScene::Open() const {
    std::vector<TestPopup*> live;
    for (TestPopup* popup : world->FindObjectsOfType<TestPopup>())
        if (!popup->gameObject()->destroying()) live.push_back(popup);
    return live;
}

TestPopup* PopupScene::Opened(size_t index) const {
    std::vector<TestPopup*> live = Open();
    return index < live.size() ? live[index] : nullptr;
}

// This is a real tap on "Play", not a mere query, and it is true only if the button receives it.
bool PopupScene::ScreensTakeInput() { return quill::ui::Tap(*play); }

// Empties the shared vector in place, so the factory's pointer stays valid and each entry is
// handed out once.
std::vector<std::string> PopupScene::Take() { return std::exchange(*journal, {}); }
