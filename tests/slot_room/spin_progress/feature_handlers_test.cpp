#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/debug/debug_mgr.h"
#include "lobby/effects/register_lobby_effects.h"
#include "lobby/effects/resource_collector.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vec3_slerp.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_components.h"
#include "slot_room/spin_progress/spin_progress_content.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_base_progress_bar_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_enable_button_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_pencent_text_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_slide_image_fill_amt_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_slide_move_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_step_move_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_swap_finished_sprite_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_swape_sprite_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_switch_object_handler.h"

namespace Quillamor::UIs {
namespace {

using quill::engine::GameObject;
using quill::engine::Vec3;
using Sprite = std::shared_ptr<quill::ui::Sprite>;

constexpr float kFrame = 1.0f / 60;

// A bar with every feature handler, laid out in code: a fill running 0.1 to 0.9, a marker sliding
// between (100, 0) at 20 % and (0, 100) at 80 %, a step marker on steps at 0, 25, 50, 75 and 100
// (x = the value), a stage image swapping at 10 (A), 40 (B) and 80 (none), a finished look at 100,
// a switch at 100 and two buttons enabled from 50 and from 100.
class SpinProgressBarTest : public ::testing::Test {
protected:
    quill::engine::ConsoleCapture console;
    quill::engine::World world;
    UIInGameRoomSpinProgress_BaseProgressBarHandler* bar = nullptr;
    UIInGameRoomSpinProgressBar_FeaturePencentTextHandler* percent = nullptr;
    UIInGameRoomSpinProgressBar_FeatureSlideImageFillAmtHandler* fill = nullptr;
    UIInGameRoomSpinProgressBar_FeatureSlideMoveHandler* slide = nullptr;
    UIInGameRoomSpinProgressBar_FeatureStepMoveHandler* steps = nullptr;
    UIInGameRoomSpinProgressBar_FeatureSwapeSpriteHandler* swap = nullptr;
    UIInGameRoomSpinProgressBar_FeatureSwapFinishedSpriteHandler* finished = nullptr;
    UIInGameRoomSpinProgressBar_FeatureSwitchObjectHandler* switcher = nullptr;
    UIInGameRoomSpinProgressBar_FeatureEnableButtonHandler* enable = nullptr;
    Sprite spriteA = std::make_shared<quill::ui::Sprite>("A", quill::engine::Vec2{4, 4});
    Sprite spriteB = std::make_shared<quill::ui::Sprite>("B", quill::engine::Vec2{4, 4});
    Sprite original = std::make_shared<quill::ui::Sprite>("original", quill::engine::Vec2{4, 4});
    std::vector<quill::ui::Button*> buttons;
    std::vector<GameObject*> hidden;
    std::vector<GameObject*> shown;
    quill::ui::Image* fadingImage = nullptr;

    void SetUp() override {
        world.CreateObject("DebugMgr")->AddComponent<Quillamor::Mgrs::DebugMgr>();
        quill::ui::RegisterComponents(world.registry());
        RegisterLobbyEffectComponents(world);
        Quillamor::Mgrs::RegisterSpinProgressComponents(world);
        BuildBar();
    }

    void BuildBar() {
        buttons.clear();
        GameObject* root = world.CreateObject("Bar");
        bar = root->AddComponent<UIInGameRoomSpinProgress_BaseProgressBarHandler>();
        percent = Add<UIInGameRoomSpinProgressBar_FeaturePencentTextHandler>();
        percent->_progressTxt = Object("Percent")->AddComponent<quill::ui::Text>();
        fill = Add<UIInGameRoomSpinProgressBar_FeatureSlideImageFillAmtHandler>();
        fill->_refFillAmountSetting = {0.1f, 0.9f, Object("Fill")->AddComponent<quill::ui::Image>()};
        slide = Add<UIInGameRoomSpinProgressBar_FeatureSlideMoveHandler>();
        slide->_refMovePoint = {At("Start", {100, 0, 0}), At("End", {0, 100, 0}), 20, 80};
        slide->_moverTransform = Object("Marker");
        steps = Add<UIInGameRoomSpinProgressBar_FeatureStepMoveHandler>();
        for (float value : {0.0f, 25.0f, 50.0f, 75.0f, 100.0f})
            steps->_progressStepMoveConfigs.push_back({value, At("Step" + std::to_string(int(value)), {value, 0, 0})});
        steps->_moverTransform = At("StepMark", {-1, -1, 0});
        swap = Add<UIInGameRoomSpinProgressBar_FeatureSwapeSpriteHandler>();
        swap->_progressSwapeImgConfigs = {{10, spriteA}, {40, spriteB}, {80, nullptr}};
        swap->_progressBarImg = Object("Stage")->AddComponent<quill::ui::Image>();
        swap->_progressBarImg->sprite = original;
        finished = Add<UIInGameRoomSpinProgressBar_FeatureSwapFinishedSpriteHandler>();
        fadingImage = Object("FillLook")->AddComponent<quill::ui::Image>();
        finished->FadeOutImageList = {fadingImage};
        finished->_targetImg = Object("FinishedLook")->AddComponent<quill::ui::Image>();
        switcher = Add<UIInGameRoomSpinProgressBar_FeatureSwitchObjectHandler>();
        hidden = {Object("PercentBox"), Object("Hint")};
        shown = {Object("FullLabel")};
        switcher->hideList = {hidden[0], hidden[1]};
        switcher->showObjList = {shown[0]};
        enable = Add<UIInGameRoomSpinProgressBar_FeatureEnableButtonHandler>();
        for (float threshold : {50.0f, 100.0f}) {
            buttons.push_back(Object("Button" + std::to_string(int(threshold)))->AddComponent<quill::ui::Button>());
            enable->_progressEnableBtnConfig.push_back({threshold, buttons.back()});
        }
        world.Step(kFrame);
    }

    template <class Handler>
    Handler* Add() {
        Handler* handler = bar->gameObject()->AddComponent<Handler>();
        bar->_progressbarFeatureHandler.push_back(handler);
        return handler;
    }
    GameObject* Object(const std::string& name) {
        GameObject* object = world.CreateObject(name, bar->gameObject());
        object->AddComponent<quill::ui::RectTransform>();
        return object;
    }
    GameObject* At(const std::string& name, Vec3 position) {
        GameObject* object = world.CreateObject(name, bar->gameObject());
        object->SetPosition(position);
        return object;
    }

    void Show(const std::string& progress) {
        auto player = std::make_shared<PlayerData>();
        player->spinProgress = progress;
        bar->Init(player);
    }
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Step(kFrame);
    }
    Vec3 Mover(const quill::engine::ObjectRef& mover) const { return mover->position(); }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// What the bar shows for a progress, handler by handler.
struct Shown {
    const char* progress;
    std::string percentText;
    float fillAmount;
    float slideShare;         // of the arc from the start point to the end point
    float stepX;              // the step marker's x; -1: it has not moved
    const char* stageSprite;  // "hidden": the image is cleared and hidden
    bool switched;            // the switch's show list on, its hide list off
    bool firstEnabled;        // the button from 50
    bool secondEnabled;       // the button from 100
};

// Each case starts from a bar fresh from its layout.
TEST_F(SpinProgressBarTest, EachHandlerShowsTheProgressByItsRule) {
    const std::vector<Shown> cases = {
        {"57.9", "57 %", 0.1f + 0.8f * 0.579f, (57.9f - 20) / 60, 50, "B", false, true, false},
        {"10", "10 %", 0.18f, 0, 0, "A", false, false, false},
        {"50", "50 %", 0.5f, 0.5f, 50, "B", false, true, false},
        {"95", "95 %", 0.86f, 1, 75, "hidden", false, true, false},
        {"60", "60 %", 0.58f, 40.0f / 60, 50, "B", false, true, false},
        {"75", "75 %", 0.7f, 55.0f / 60, 75, "B", false, true, false},
        {"100", "100 %", 0.9f, 1, 100, "hidden", true, true, true},
        {"5", "5 %", 0.14f, 0, 0, "original", false, false, false},
        {"not a number", "0 %", 0.1f, 0, 0, "original", false, false, false},
        {"nan", "0 %", 0.1f, 0, 0, "original", false, false, false},
        {"150", "150 %", 0.9f, 1, -1, "hidden", true, true, true},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.progress);
        world.Destroy(bar->gameObject());
        BuildBar();
        Show(c.progress);
        EXPECT_EQ(percent->_progressTxt->text, c.percentText);
        EXPECT_NEAR(fill->_refFillAmountSetting._fillAmountImg->fillAmount(), c.fillAmount, 1e-4f);
        ExpectNear(Mover(slide->_moverTransform), quill::engine::Slerp({100, 0, 0}, {0, 100, 0}, c.slideShare));
        EXPECT_FLOAT_EQ(Mover(steps->_moverTransform).x, c.stepX);
        const auto& stage = swap->_progressBarImg;
        if (std::string(c.stageSprite) == "hidden") {
            EXPECT_EQ(stage->sprite, nullptr);
            EXPECT_FALSE(stage->gameObject()->activeSelf());
        } else {
            ASSERT_NE(stage->sprite, nullptr);
            EXPECT_EQ(stage->sprite->name(), c.stageSprite);
            EXPECT_TRUE(stage->gameObject()->activeSelf());
        }
        for (GameObject* object : hidden) EXPECT_EQ(object->activeSelf(), !c.switched) << object->name();
        for (GameObject* object : shown) EXPECT_EQ(object->activeSelf(), c.switched) << object->name();
        EXPECT_EQ(buttons[0]->interactable, c.firstEnabled);
        EXPECT_EQ(buttons[1]->interactable, c.secondEnabled);
    }
}

// A slide whose two percentages are the same stands at its start below the value and at its end
// from the value on, without dividing by nothing.
TEST_F(SpinProgressBarTest, ASlideOfOnePercentageJumpsAtIt) {
    slide->_refMovePoint._startPercentage = slide->_refMovePoint._endPercentage = 50;
    for (const auto& [progress, expected] : std::vector<std::pair<std::string, Vec3>>{
             {"49.9", {100, 0, 0}}, {"50", {0, 100, 0}}, {"70", {0, 100, 0}}, {"10", {100, 0, 0}}}) {
        SCOPED_TRACE(progress);
        Show(progress);
        ExpectNear(Mover(slide->_moverTransform), expected);
    }
}

// At 100 the listed images fade out over half a second, then hide and are white again, while the
// target fades in to white; below it they show at once and the target hides.
TEST_F(SpinProgressBarTest, TheFinishedLookFadesInAndGoesBelowItsValue) {
    Show("100");
    const auto& target = finished->_targetImg;
    EXPECT_TRUE(target->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(target->alpha(), 0);
    RunFor(0.25f);
    EXPECT_GT(fadingImage->alpha(), 0.2f);
    EXPECT_LT(fadingImage->alpha(), 0.8f);
    EXPECT_TRUE(fadingImage->gameObject()->activeSelf());
    RunFor(0.3f);
    EXPECT_FALSE(fadingImage->gameObject()->activeSelf());
    EXPECT_EQ(fadingImage->color(), (quill::engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(target->color(), (quill::engine::Color{1, 1, 1, 1}));

    Show("0");
    EXPECT_TRUE(fadingImage->gameObject()->activeSelf());
    EXPECT_EQ(fadingImage->color(), (quill::engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(target->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(target->alpha(), 0);
}

// One full-bar run per full bar: a record at 100 while it runs starts nothing; a request that
// cannot go (here no request manager) ends the run as a given-up request does, so the next record
// at 100 starts another.
TEST_F(SpinProgressBarTest, AFullBarRunThatCannotRedeemIsArmedAgain) {
    const auto attempts = [this] {
        size_t count = 0;
        for (size_t at = console.Text().find("No spin-progress gift request"); at != std::string::npos;
             at = console.Text().find("No spin-progress gift request", at + 1))
            ++count;
        return count;
    };
    Show("100");
    EXPECT_TRUE(bar->IsFullBarRunStarted());
    Show("100");
    world.Step(kFrame);
    EXPECT_EQ(attempts(), 1u) << "one request, a frame after the effects";
    EXPECT_FALSE(bar->IsFullBarRunStarted()) << "a request that cannot go ends the run";

    Show("100");
    world.Step(kFrame);
    EXPECT_EQ(attempts(), 2u);
    bar->Init(nullptr);  // no record reads as 0
    EXPECT_FALSE(bar->IsFullBarRunStarted());
}

// The bar's first frame adds the flying items' collector it lacks, of the progress-bar kind.
TEST_F(SpinProgressBarTest, TheFirstFrameAddsAProgressBarCollector) {
    ASSERT_NE(bar->ResCollector(), nullptr);
    EXPECT_EQ(bar->ResCollector(), bar->gameObject()->GetComponent<ResourceCollector>());
    EXPECT_EQ(bar->ResCollector()->Type(), GameResourceType::ProgressBar);
}

}  // namespace
}  // namespace Quillamor::UIs
