#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/popups/data_ui_popup_msg.h"
#include "core/popups/generic_ui_popup.h"
#include "core/popups/popup_handler.h"
#include "core/ties/ui_popup_factory.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/template.h"
#include "platform/ui/button.h"
#include "tests/core/sound_scene.h"

// An ordinary popup of the tests: two close buttons ("Close", "CloseToo") and a clean-up object
// ("Glow").
class TestPopup : public Quillamor::UIs::GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupMsg> {
    QUILL_COMPONENT(TestPopup)
public:
    quill::ui::Button* Button(const char* name) const;
    const Quillamor::Data::UIPopups::DataUIPopupMsg* Record() const { return _data.get(); }
};

// Taps the popup's button of that name through the input path; a missing popup or button fails
// with its name instead of being dereferenced.
::testing::AssertionResult TapButton(const TestPopup* popup, const char* name);

// The factory the game registers from app/, here for a few types: every type opens a `TestPopup`
// under the system holder, `WinEffect` under the in-game one; `Props` closes itself after a second
// and `PayTable` has its own music and entry clip. The request's close callback becomes the
// record's. Every opening is written to the journal as "open <type>".
class TestPopupFactory : public quill::engine::Component, public Quillamor::Mgrs::IUIPopupFactory {
    QUILL_COMPONENT(TestPopupFactory)
public:
    std::shared_ptr<std::vector<std::string>> journal;
    std::shared_ptr<quill::engine::Template> plain, autoClosing, withMusic;

    Quillamor::UIs::UIPopupBase* CreatePopup(Quillamor::Mgrs::UIMgr_UIPopupHandler& handler,
                                             Quillamor::Mgrs::PopUpUIType popupUIType, CB closePopupCB,
                                             std::shared_ptr<Quillamor::Data::DataNode> data) override;

protected:
    void Awake() override;
};

// The main scene's popup side: the sound managers, the UI manager with its three layers (a "Play"
// button on layer 1), the popup handler with its two holders and the alert's template from the
// content folder, and the test factory. Everything that happens is journaled in order.
struct PopupScene : SoundScene {
    using PopUpUIType = Quillamor::Mgrs::PopUpUIType;

    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    Quillamor::Mgrs::UIMgr* uiMgr = nullptr;
    Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = nullptr;
    quill::ui::Button* play = nullptr;
    std::shared_ptr<quill::audio::AudioClip> popupTune = quill::audio::AudioClip::Silence("popup_tune", 30);

    PopupScene();

    // Requests a popup with a close callback that journals "closed <label>" and how many popups
    // were listed then.
    void Request(PopUpUIType type, const std::string& label, float delay = 0, bool isSwap = false, bool canSync = false,
                 std::shared_ptr<Quillamor::Data::DataNode> data = nullptr);
    CB Journaling(const std::string& entry);
    void Step(int frames = 1);
    // The live test popups, in creation order.
    std::vector<TestPopup*> Open() const;
    // The one at `index` of those, or null when fewer are open.
    TestPopup* Opened(size_t index) const;
    // Whether a tap reaches the screens under the popups.
    bool ScreensTakeInput();
    std::vector<std::string> Take();
};
