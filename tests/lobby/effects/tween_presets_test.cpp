#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lobby/effects/animation_model_data_graphic.h"
#include "lobby/effects/animation_model_data_move.h"
#include "platform/engine/random.h"
#include "platform/tween/ease.h"
#include "tests/lobby/effects/tween_presets_fixture.h"

namespace Quillamor::Effects::Testing {
namespace {

using quill::engine::GameObject;
using quill::engine::Vec3;
using quill::tween::Ease;
using quill::tween::Evaluate;

float Angle(GameObject& o) { return o.transform().localEulerAngles.z; }
float ScaleX(GameObject& o) { return o.transform().localScale.x; }
float PositionX(GameObject& o) { return o.transform().localPosition.x; }
float Red(GameObject& o) { return o.GetComponent<quill::ui::Image>()->color().r; }
float Alpha(GameObject& o) { return o.GetComponent<quill::ui::Image>()->alpha(); }

struct PresetCase {
    const char* name;
    const char* file;
    float (*value)(GameObject&);
    AnimationModelData::AnimationModelType type;
    std::vector<std::pair<float, float>> expected;  // (seconds since the start, value)
    float afterReset;
};

// Each kind's start (held through its delay), loop mode, ease and reset, read from a preset file.
const PresetCase kPresetCases[] = {
    {"RotateRestartsAfterItsDelay",
     R"({"class": "AnimationModelData_Rotate", "rotation": [0, 0, 90], "duration": 1, "delay": 0.5, "_loopType": "Restart"})", &Angle,
     AnimationModelData::AnimationModelType::Rotation, {{0.25f, 0}, {1.0f, 45}, {2.0f, 45}, {2.25f, 67.5f}}, 0},
    {"ScaleGoesBackAndForth", R"({"class": "AnimationModelData_Scale", "scale": [2, 2, 1], "duration": 1, "_loopType": "Yoyo"})", &ScaleX,
     AnimationModelData::AnimationModelType::Scale, {{0.5f, 1.5f}, {1.25f, 1.75f}, {2.5f, 1.5f}}, 1},
    {"MoveAddsUpIncrementally", R"({"class": "AnimationModelData_Move", "position": [100, 0, 0], "duration": 1, "_loopType": "Incremental"})",
     &PositionX, AnimationModelData::AnimationModelType::Move, {{0.5f, 50}, {1.5f, 150}, {2.75f, 275}}, 0},
    {"ColorOnceWithAnEase",
     R"({"class": "AnimationModelData_Color", "_color": [0, 0.5, 1, 0.25], "duration": 1, "isLoop": false, "_easeType": "OutCirc"})", &Red,
     AnimationModelData::AnimationModelType::Color, {{0.5f, 0.2f - 0.2f * Evaluate(Ease::OutCirc, 0.5f)}, {3, 0}}, 0.2f},
    {"FadeRestartsWithAnEase", R"({"class": "AnimationModelData_Fade", "alpha": 0, "duration": 2, "_easeType": "InQuad"})", &Alpha,
     AnimationModelData::AnimationModelType::Fade, {{1, 0.8f - 0.8f * Evaluate(Ease::InQuad, 0.5f)}, {3, 0.8f - 0.8f * Evaluate(Ease::InQuad, 0.5f)}}, 0.8f},
};

class PresetKindsTest : public TweenPresetsTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PresetKindsTest, PlaysItsTweenAndPutsTheValueBack) {
    const PresetCase& c = GetParam();
    auto preset = Preset(c.file);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->Type(), c.type);
    AnimationModelPlayer* player = Player("Logo", preset);
    EXPECT_TRUE(player->isplaying);
    GameObject& object = *player->gameObject();
    for (auto [at, value] : c.expected) {
        StepTo(at);
        EXPECT_NEAR(c.value(object), value, 1e-3) << "at " << at << " s";
    }
    player->reset();
    EXPECT_NEAR(c.value(object), c.afterReset, 1e-6);
    StepFor(0.5f);
    EXPECT_NEAR(c.value(object), c.afterReset, 1e-6) << "the tween is killed";
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetKindsTest, ::testing::ValuesIn(kPresetCases),
                         [](const ::testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

TEST_F(TweenPresetsTest, ColorResetPutsTheTintBackAndKeepsTheAlphaReached) {
    AnimationModelPlayer* player = Player("Badge", Preset(R"({"class": "AnimationModelData_Color", "_color": [1, 0, 0, 0], "duration": 1})"));
    StepTo(0.5f);
    auto* image = player->GetComponent<quill::ui::Image>();
    const float alphaReached = image->alpha();
    EXPECT_LT(alphaReached, 0.8f);
    EXPECT_GT(alphaReached, 0);
    player->reset();
    EXPECT_EQ(image->color().r, 0.2f);
    EXPECT_EQ(image->color().g, 0.4f);
    EXPECT_EQ(image->color().b, 0.6f);
    EXPECT_EQ(image->alpha(), alphaReached);
}

TEST_F(TweenPresetsTest, FadeWithoutAGraphicStartsNothingAndItsResetDoesNothing) {
    AnimationModelPlayer* player = Player("Empty", Preset(R"({"class": "AnimationModelData_Fade", "alpha": 0, "duration": 1})"), false);
    StepFor(0.5f);
    player->gameObject()->transform().localScale = {3, 3, 3};
    player->reset();
    EXPECT_EQ(player->gameObject()->transform().localScale, (Vec3{3, 3, 3}));
    EXPECT_EQ(log.Text(), "");
}

// With `isRandom`, `isLoop` and `isRandomLopp` the end and the length are drawn between the
// preset's values times `ramdomRang` and the values, from the world's seeded source, and drawn
// anew after every second loop.
TEST_F(TweenPresetsTest, RandomMoveDrawsANewTargetEverySecondLoop) {
    auto preset = Preset(R"({"class": "AnimationModelData_Move", "position": [100, 200, 7], "duration": 1, "isRandom": true,
                            "ramdomRang": 0.5, "isRandomLopp": true})");
    quill::engine::Random replay(20270103);
    AnimationModelPlayer* player = Player("Cloud", preset);
    GameObject& cloud = *player->gameObject();
    Vec3 from{0, 0, 0};
    float start = 0;
    for (int draw = 0; draw < 3; ++draw) {
        const Vec3 to{replay.Range(50.0f, 100.0f), replay.Range(100.0f, 200.0f), 7};
        const float length = replay.Range(0.5f, 1.0f);
        // Half way through each of the two loops of this draw (each loop restarts from `from`).
        for (float loop : {0.5f, 1.5f}) {
            StepTo(start + loop * length);
            const float slack = 3 * kFrame / length;  // the frames between a draw's end and the next start
            EXPECT_NEAR(cloud.transform().localPosition.x, from.x + (to.x - from.x) * 0.5f, std::abs(to.x - from.x) * slack + 0.5f) << "draw " << draw;
            EXPECT_NEAR(cloud.transform().localPosition.y, from.y + (to.y - from.y) * 0.5f, std::abs(to.y - from.y) * slack + 0.5f) << "draw " << draw;
        }
        StepTo(start + 2 * length - kFrame);
        const float lastFrames = 3 * kFrame / length;  // the share of the way the last frames before the end cover
        EXPECT_NEAR(cloud.transform().localPosition.x, to.x, std::abs(to.x - from.x) * lastFrames + 1e-3)
            << "the second loop of draw " << draw << " ends on its target";
        EXPECT_NEAR(cloud.transform().localPosition.z, 7, 7 * lastFrames + 1e-3);
        from = to;
        start += 2 * length;
    }
    player->reset();
    EXPECT_EQ(cloud.transform().localPosition, (Vec3{0, 0, 0}));
}

TEST_F(TweenPresetsTest, ADisabledPlayerPutsEveryValueBackMidAnimation) {
    quill::engine::GameObject* logo = world.CreateObject("Logo");
    logo->SetActive(false);
    logo->transform().localPosition = {10, 20, 0};
    logo->transform().localEulerAngles = {0, 0, 5};
    logo->transform().localScale = {1.5f, 1.5f, 1};
    auto* image = logo->AddComponent<quill::ui::Image>();
    image->SetColor({0.1f, 0.2f, 0.3f, 1});
    auto* player = logo->AddComponent<AnimationModelPlayer>();
    player->dataList = {Preset(R"({"class": "AnimationModelData_Rotate", "rotation": [0, 0, 45], "duration": 1})"),
                        Preset(R"({"class": "AnimationModelData_Scale", "scale": [3, 3, 1], "duration": 1})"),
                        Preset(R"({"class": "AnimationModelData_Move", "position": [-50, 60, 0], "duration": 1})"),
                        Preset(R"({"class": "AnimationModelData_Color", "_color": [1, 1, 1, 1], "duration": 1})")};
    logo->SetActive(true);
    StepTo(0.4f);
    EXPECT_NE(logo->transform().localScale.x, 1.5f);
    logo->SetActive(false);
    EXPECT_EQ(logo->transform().localPosition, (Vec3{10, 20, 0}));
    EXPECT_EQ(logo->transform().localEulerAngles, (Vec3{0, 0, 5}));
    EXPECT_EQ(logo->transform().localScale, (Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(image->color(), (quill::engine::Color{0.1f, 0.2f, 0.3f, 1}));
    StepFor(0.5f);
    EXPECT_EQ(logo->transform().localScale, (Vec3{1.5f, 1.5f, 1})) << "nothing moves it once stopped";

    logo->SetActive(true);  // plays again from the restored values
    StepTo(elapsed + 0.5f);
    EXPECT_NEAR(logo->transform().localScale.x, 2.25f, 1e-3);
}

// One preset asset on two players: each player restores its own object.
TEST_F(TweenPresetsTest, OnePresetOnTwoPlayersRestoresEachObject) {
    auto pulse = Preset(R"({"class": "AnimationModelData_Scale", "scale": [2, 2, 2], "duration": 1, "_loopType": "Yoyo"})");
    AnimationModelPlayer* first = Player("First", pulse);
    quill::engine::GameObject* second = world.CreateObject("Second");
    second->SetActive(false);
    second->transform().localScale = {0.5f, 0.5f, 0.5f};
    second->AddComponent<AnimationModelPlayer>()->dataList = {pulse};
    second->SetActive(true);
    StepTo(0.5f);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(first->gameObject()->transform().localScale, (Vec3{1, 1, 1}));
    EXPECT_NEAR(second->transform().localScale.x, 1.25f, 1e-3) << "the other object goes on";
    StepTo(0.75f);
    second->SetActive(false);
    EXPECT_EQ(second->transform().localScale, (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(first->gameObject()->transform().localScale, (Vec3{1, 1, 1}));
}

TEST_F(TweenPresetsTest, PlayingAgainRewindsFirstAndReplayStartsOver) {
    AnimationModelPlayer* player = Player("Logo", Preset(R"({"class": "AnimationModelData_Move", "position": [100, 0, 0], "duration": 1})"));
    StepTo(0.5f);
    player->playAnimation();
    StepTo(1.0f);
    EXPECT_NEAR(player->gameObject()->transform().localPosition.x, 50, 1e-3) << "from 0 again, not from half way";
    player->replay();
    EXPECT_EQ(player->gameObject()->transform().localPosition.x, 0);
    player->isAutoRun = false;
    player->gameObject()->SetActive(false);
    player->gameObject()->SetActive(true);
    StepFor(0.5f);
    EXPECT_EQ(player->gameObject()->transform().localPosition.x, 0) << "no auto-run";
}

TEST_F(TweenPresetsTest, PresetFilesThatDoNotFitAreRefusedOrKeepTheirDefaults) {
    std::string problem;
    EXPECT_EQ(UIs::ReadAnimationModelPreset("P", R"({"class": "AnimationModelData_Shake"})", problem), nullptr);
    EXPECT_EQ(problem, "\"AnimationModelData_Shake\" is no preset class");
    EXPECT_EQ(UIs::ReadAnimationModelPreset("P", R"([1, 2])", problem), nullptr);
    EXPECT_EQ(UIs::ReadAnimationModelPreset("P", "{", problem), nullptr);
    EXPECT_NE(problem, "");
    auto preset = UIs::ReadAnimationModelPreset(
        "P", R"({"class": "AnimationModelData_Fade", "duration": "1", "_easeType": "Wobbly", "_loopType": 2, "alpha": 0.5})", problem);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(problem,
              "\"_loopType\" is not Restart, Yoyo or Incremental; \"_easeType\" is not the name of an ease; \"duration\" is not a number");
    EXPECT_EQ(preset->Duration(), 0);
    EXPECT_EQ(preset->easeType(), Ease::Linear);
    EXPECT_EQ(std::static_pointer_cast<AnimationModelData_Fade>(preset)->Alpha(), 0.5f);
}

// The presets shipped in the content folder all load, and the templates name them.
TEST_F(TweenPresetsTest, TheShippedPresetsLoad) {
    EXPECT_GE(UIs::LoadAnimationModelPresets(world), 3);
    EXPECT_EQ(log.Text(), "");
    EXPECT_NE(world.assets().Find<AnimationModelData>("LoginLogoFloat"), nullptr);
}

}  // namespace
}  // namespace Quillamor::Effects::Testing
