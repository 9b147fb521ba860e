#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/buttons/alert_button_data.h"
#include "core/buttons/event_fb_bind_btn.h"
#include "core/buttons/event_game_button.h"
#include "core/buttons/event_game_button_prevent_double_click.h"
#include "core/buttons/event_game_button_wth_data.h"
#include "core/framework/data_node.h"
#include "core/framework/provided.h"
#include "core/ties/attention_effect.h"
#include "core/ties/facebook_bind_flow.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tap.h"
#include "platform/ui/text.h"
#include "tests/core/sound_scene.h"

using namespace Quillamor::Events;
using quill::engine::GameObject;
using quill::ui::Button;
using quill::ui::Tap;

namespace {

struct GiftRecord : Quillamor::Data::GenericDataNode<GiftRecord> {
    int id = 0;
};

// A data button whose own work, like the game's, runs only while it can be clicked.
class GiftButton : public EventGameButtonWthData<GiftRecord> {
    QUILL_COMPONENT(GiftButton)
public:
    std::vector<int> claimed;
    // The base handler does the logging and the sound, and it returns normally even when the
    // button is switched off. The check therefore has to be repeated here, or a disabled button
    // would still claim the gift. A button without a record claims nothing either.
    void OnClickButton() override {
        EventGameButtonWthData::OnClickButton();
        if (CanClick() && _data) claimed.push_back(_data->id);
    }
};

class GlowEffect : public AttentionEffect {
    QUILL_COMPONENT(GlowEffect)
public:
    std::vector<bool> switched;
    // Records each call, so a test can see repeated switches to the same state as well as changes.
    void triggerEffect(bool isOn) override { switched.push_back(isOn); }
};

// The bind flow of the Facebook login handler: keeps each fail clean-up and bound callback it is
// given.
class BindFlowDouble : public quill::engine::Component, public Quillamor::Mgrs::IFacebookBindFlow {
    QUILL_COMPONENT(BindFlowDouble)
public:
    std::vector<CB> failCBs;
    std::vector<CB> boundCBs;
    void Awake() override { Quillamor::Frameworks::Provide<Quillamor::Mgrs::IFacebookBindFlow>(this); }
    void QueueBindButtonFlow(CB releaseLock, CB onBound) override {
        failCBs.push_back(std::move(releaseLock));
        boundCBs.push_back(std::move(onBound));
    }
};

struct ButtonsTest : ::testing::Test, SoundScene {
    GameObject* layer;

    ButtonsTest() {
        layer = world->CreateObject("Lobby");
        layer->AddComponent<quill::ui::RectTransform>();
        layer->AddComponent<quill::ui::Canvas>();
        layer->AddComponent<quill::ui::GraphicRaycaster>();
    }

    // An object with an image, an engine button and the game button T.
    template <class T>
    T* GameButton(const std::string& name) {
        GameObject* object = world->CreateObject(name, layer);
        object->AddComponent<quill::ui::RectTransform>();
        object->AddComponent<quill::ui::Image>();
        // The engine button goes on before T so that it is already there whenever T first looks
        // for it. Data buttons answer taps before their first frame, so they cannot wait for it to
        // be added later.
        object->AddComponent<Button>();
        return object->AddComponent<T>();
    }
    // Dereferences without a check, so it is only for objects built with an engine button, as
    // GameButton does.
    static Button& EngineButton(const quill::engine::Component* gameButton) { return *gameButton->GetComponent<Button>(); }
    size_t ClicksLogged(const std::string& name) const { return log.Count("UI : Clicked " + name + " button"); }
    size_t ClickSounds() const { return log.Count("Sound : Play SFX Name : click"); }

    enum class Kind { Plain, Once, Data };
    // A game button of `kind`, and how often its action ran: `OnClicked` for plain buttons, the
    // subclass's work for data buttons.
    struct Made {
        Button* button;
        std::function<size_t()> acted;
    };
    Made Make(Kind kind, const std::string& name, bool canClick) {
        if (kind == Kind::Data) {
            auto* button = GameButton<GiftButton>(name);
            auto gift = std::make_shared<GiftRecord>();
            gift->id = 7;
            button->Init(gift);
            // This has to follow Init, because Init switches CanClick on. In the other order a
            // case asking for a disabled data button would get one that can be clicked.
            button->SetCanClick(canClick);
            return {&EngineButton(button), [button] { return button->claimed.size(); }};
        }
        EventGameButton* button = kind == Kind::Plain ? GameButton<EventGameButton>(name)
                                                      : GameButton<EventGameButtonPreventDoubleClick>(name);
        button->SetCanClick(canClick);
        // The counter is shared between the click handler and the returned reader, as both are
        // used after this function has returned.
        auto acted = std::make_shared<size_t>(0);
        button->OnClicked += [acted](EventGameButton*) { ++*acted; };
        return {&EngineButton(button), [acted] { return *acted; }};
    }
};

}  // namespace

TEST_F(ButtonsTest, ClicksLogPlayTheSoundAndActAsTheirButtonAllows) {
    struct Case {
        const char* what;
        Kind kind;
        bool canClick;
        int taps;
        size_t logged, sounds, acted;
    };
    // The sound and the action are separate outcomes. A disabled plain button only logs, a
    // disabled data button also plays the sound, and the guarded button acts without any sound.
    // With the guard, two taps give one log line and one action, because the second tap is
    // refused.
    const std::vector<Case> cases = {
        {"plain button", Kind::Plain, true, 2, 2, 2, 2},
        {"disabled plain button logs without sound", Kind::Plain, false, 1, 1, 0, 0},
        {"disabled data button logs and sounds; its work declines", Kind::Data, false, 1, 1, 1, 0},
        {"data button", Kind::Data, true, 2, 2, 2, 2},
        {"double-click guard tapped twice acts once, silently", Kind::Once, true, 2, 1, 0, 1},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const std::string name = "Collect" + std::to_string(i);
        const Made made = Make(c.kind, name, c.canClick);
        // Plain buttons attach during this frame. The log is cleared afterwards so that only lines
        // caused by the taps are counted.
        RunFor(0.05f);
        log.Clear();
        // The result of each tap is ignored, since the second tap on a guarded button is expected
        // to be refused.
        for (int tap = 0; tap < c.taps; ++tap) Tap(*made.button);
        EXPECT_EQ(ClicksLogged(name), c.logged);
        EXPECT_EQ(ClickSounds(), c.sounds);
        EXPECT_EQ(made.acted(), c.acted);
    }
}

TEST_F(ButtonsTest, APlainButtonAttachesOnItsFirstFrameAndADataButtonWhenCreated) {
    const Made plain = Make(Kind::Plain, "Spin", true);
    const Made data = Make(Kind::Data, "Claim", true);
    // Both taps come before any frame has run. The data button logs its tap at once, while the
    // plain one misses it for good: after the frame its count is 1, from the later tap alone.
    Tap(*plain.button);
    Tap(*data.button);
    EXPECT_EQ(ClicksLogged("Spin"), 0u);
    EXPECT_EQ(ClicksLogged("Claim"), 1u);
    RunFor(0.05f);
    Tap(*plain.button);
    EXPECT_EQ(ClicksLogged("Spin"), 1u);
    EXPECT_EQ(plain.acted(), 1u);
}

TEST_F(ButtonsTest, TheDoubleClickGuardOpensAgainWhenItsObjectIsEnabledAgain) {
    const Made once = Make(Kind::Once, "Redeem", true);
    RunFor(0.05f);
    Tap(*once.button);
    // The guard works by clearing the engine button's interactable flag, so the next tap does not
    // get through at all.
    EXPECT_FALSE(once.button->interactable);
    EXPECT_FALSE(Tap(*once.button));
    once.button->gameObject()->SetActive(false);
    // Enabling the object is enough to open the guard again, with no frame needed in between. The
    // accepted taps before and after make the two actions expected below.
    once.button->gameObject()->SetActive(true);
    EXPECT_TRUE(Tap(*once.button));
    EXPECT_EQ(once.acted(), 2u);
}

TEST_F(ButtonsTest, ADataButtonSwitchedOnBecomesInteractableAndSwitchedOffStaysAsItWas) {
    struct Case {
        bool interactable;
        bool canClick;
        bool interactableAfter;
    };
    // Switching on raises the interactable flag, but switching off never lowers it. In the last
    // row the engine button stays interactable with CanClick false, which is why a disabled data
    // button still receives taps and its work has to check CanClick.
    for (const Case& c : std::vector<Case>{{false, true, true}, {false, false, false}, {true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "interactable " << c.interactable << ", CanClick " << c.canClick);
        auto* button = GameButton<GiftButton>("Gift");
        EngineButton(button).interactable = c.interactable;
        button->SetCanClick(c.canClick);
        EXPECT_EQ(button->CanClick(), c.canClick);
        EXPECT_EQ(EngineButton(button).interactable, c.interactableAfter);
        // Binding a record switches the button on, whatever the case set before.
        button->Init(std::make_shared<GiftRecord>());
        EXPECT_TRUE(button->CanClick());
    }
}

TEST_F(ButtonsTest, CanClickSwitchesTheAttentionEffect) {
    auto* button = GameButton<EventGameButton>("Wheel");
    button->SetCanClick(false);  // no effect set: only the switch
    auto* glow = button->gameObject()->AddComponent<GlowEffect>();
    button->canClickEffect = glow;
    // Repeats the value already set, and the effect is still told. Of the three calls only the two
    // made with an effect in place are recorded.
    button->SetCanClick(false);
    button->SetCanClick(true);
    EXPECT_EQ(glow->switched, (std::vector<bool>{false, true}));
}

TEST_F(ButtonsTest, SetupButtonTakesTheAlertButtonsCaptionPictureAndRole) {
    const auto sprite = std::make_shared<quill::ui::Sprite>("btn_green", quill::engine::Vec2{220, 80});
    struct Case {
        const char* what;
        std::shared_ptr<quill::ui::Sprite> image;
        bool hasCaption;
        quill::engine::Vec2 size;
    };
    const std::vector<Case> cases = {
        {"with picture and caption", sprite, true, {220, 80}},
        {"without picture: the image keeps its look", nullptr, true, {100, 100}},
        {"without caption label", sprite, false, {220, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* button = GameButton<EventGameButton>("AlertButton");
        // The label exists in each case but is handed to the button only when the case has a
        // caption. Otherwise its empty text and its unchanged colour show that the button did not
        // touch it: the green part stays 1, where red would make it 0.
        auto* caption = world->CreateObject("Caption", button->gameObject())->AddComponent<quill::ui::Text>();
        if (c.hasCaption) button->txt_btnName = caption;
        const quill::engine::Color red{1, 0, 0, 1};
        button->setupButton({"Retry", red, c.image, EventGameButton::ButtonType::cancel});
        EXPECT_EQ(caption->text, c.hasCaption ? "Retry" : "");
        EXPECT_EQ(caption->color().g, c.hasCaption ? 0 : 1);
        auto* image = button->GetComponent<quill::ui::Image>();
        EXPECT_EQ(image->sprite, c.image);
        // The button takes the size of its picture, so the width becomes 220 with the sprite and
        // stays 100 without one.
        EXPECT_EQ(button->GetComponent<quill::ui::RectTransform>()->rect().size.x, c.size.x);
        EXPECT_EQ(button->Type(), EventGameButton::ButtonType::cancel);
    }
}

TEST_F(ButtonsTest, TheBindButtonsLockIsReleasedOnRequest) {
    auto* bind = GameButton<EventFBBindBtn>("BindFB");
    size_t refreshed = 0;
    bind->init([&refreshed] { ++refreshed; });
    RunFor(0.05f);
    // The test never assigns btn, so the button has found its engine button by itself by the end
    // of the first frame.
    ASSERT_EQ(bind->btn.Get(), &EngineButton(bind));
    bind->btn->interactable = false;  // a binding runs
    EXPECT_FALSE(Tap(EngineButton(bind)));
    bind->ReleaseLockOnBtn();
    EXPECT_TRUE(Tap(EngineButton(bind)));
    // The refused tap left no log line, so only the tap after the release is counted.
    EXPECT_EQ(ClicksLogged("BindFB"), 1u);
    bind->onFBLogined();
    EXPECT_EQ(refreshed, 1u);
}

TEST_F(ButtonsTest, TheBindButtonQueuesTheBindFlowLockedUntilItFails) {
    auto* flow = world->CreateObject("FBLoginHandler")->AddComponent<BindFlowDouble>();
    auto* bind = GameButton<EventFBBindBtn>("BindFB");
    size_t refreshed = 0;
    bind->init(quill::engine::Callback<>([&] { ++refreshed; }));
    RunFor(0.05f);
    ASSERT_TRUE(Tap(EngineButton(bind)));
    ASSERT_EQ(flow->failCBs.size(), 1u);
    flow->boundCBs[0]();
    EXPECT_EQ(refreshed, 1u) << "the flow is given the button's own bound callback";
    EXPECT_FALSE(EngineButton(bind).interactable);
    EXPECT_FALSE(Tap(EngineButton(bind))) << "a second tap while the flow runs does nothing";
    flow->failCBs[0]();
    EXPECT_TRUE(EngineButton(bind).interactable);
    EXPECT_EQ(ClickSounds(), 1u);
}

TEST_F(ButtonsTest, TheBindButtonWithoutABindFlowSaysSoAndStaysUsable) {
    auto* bind = GameButton<EventFBBindBtn>("BindFB");
    RunFor(0.05f);
    ASSERT_TRUE(Tap(EngineButton(bind)));
    EXPECT_TRUE(EngineButton(bind).interactable);
    EXPECT_TRUE(log.Contains("Facebook : No Facebook bind flow to queue"));
}
