#include <gtest/gtest.h>

#include "platform/engine/console.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "recorder.h"
#include "tests/support/deep_json.h"

using namespace quill::engine;

namespace {

enum class Mode { Off, On, Auto };

struct Sprite : Asset {
    using Asset::Asset;
};

// Having its own Fields() lets a vector of this struct be read from an array of JSON objects.
struct Payout {
    std::string label;
    int32_t times = 0;
    void Fields(FieldVisitor& v) {
        v("label", label);
        v("times", times);
    }
};

// A component with one field of every kind templates carry.
class Widget : public Component {
    QUILL_COMPONENT(Widget)
public:
    bool flag = false;
    int32_t count = 0;
    float speed = 0;
    std::string label;
    Vec3 offset;
    Color tint;
    Mode mode = Mode::Off;
    ObjectRef target;
    Ref<Widget> partner;
    std::shared_ptr<Sprite> sprite;
    std::vector<int32_t> steps;
    std::vector<Payout> payouts;

    // The quoted names are the keys looked up in a template's "fields" object, so they have to
    // match the text in kPopup.
    void Fields(FieldVisitor& v) override {
        v("flag", flag);
        v("count", count);
        v("speed", speed);
        v("label", label);
        v("offset", offset);
        v("tint", tint);
        v("mode", mode);
        v("target", target);
        v("partner", partner);
        v("sprite", sprite);
        v("steps", steps);
        v("payouts", payouts);
    }

    // Set inside Awake(), because a look at partner after the build could not tell whether it was
    // linked before or after the hook ran.
    bool partnerSeenInAwake = false;

protected:
    void Awake() override { partnerSeenInAwake = static_cast<bool>(partner); }
};

// Object paths start below the root, and "@Widget" picks a component on the object that the path
// leads to. Mode 2 is Auto, as the enumerators count from 0. Panel is inactive, which holds back
// the hooks of Close until a test activates it.
const char* kPopup = R"({
  "name": "Popup",
  "components": [ { "type": "Widget", "fields": {
      "flag": true, "count": 7, "speed": 1.5, "label": "Hello", "offset": [1, 2, 3], "tint": [1, 0, 0, 0.5],
      "mode": 2, "target": "Panel/Close", "partner": "Panel/Close@Widget", "sprite": "coin",
      "steps": [3, 1, 2], "payouts": [ { "label": "x3", "times": 3 } ] } } ],
  "children": [
    { "name": "Panel", "active": false, "transform": { "position": [5, 0, 0] },
      "children": [ { "name": "Close", "components": [ { "type": "Widget", "fields": { "label": "close" } },
                                                          { "type": "Recorder" } ] } ] }
  ]
})";

struct TemplateTest : ::testing::Test {
    World world;
    std::shared_ptr<Template> popup;
    void SetUp() override {
        world.registry().Register<Widget>();
        // Passing false keeps this type out of trees built as coming from a bundle.
        world.registry().Register<Recorder>(false);
        // The sprite field finds this asset by the name "coin", so it has to be added before a
        // test instantiates the popup.
        world.assets().Add(std::make_shared<Sprite>("coin"));
        std::string error;
        popup = Template::Parse("Popup", kPopup, &error);
        ASSERT_TRUE(popup) << error;
    }
};

}  // namespace

TEST_F(TemplateTest, BuildsTheTreeWithEveryFieldKind) {
    GameObject* root = world.Instantiate(*popup);
    ASSERT_NE(root, nullptr);
    auto* w = root->GetComponent<Widget>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->flag);
    EXPECT_EQ(w->count, 7);
    EXPECT_FLOAT_EQ(w->speed, 1.5f);
    EXPECT_EQ(w->label, "Hello");
    EXPECT_EQ(w->offset, (Vec3{1, 2, 3}));
    EXPECT_EQ(w->tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(w->mode, Mode::Auto);
    GameObject* close = root->Find("Panel/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(w->target.Get(), close);
    EXPECT_EQ(w->partner.Get(), close->GetComponent<Widget>());
    EXPECT_TRUE(w->partnerSeenInAwake);  // references stand before any creation hook runs
    ASSERT_TRUE(w->sprite);
    EXPECT_EQ(w->sprite->name(), "coin");
    EXPECT_EQ(w->steps, (std::vector<int32_t>{3, 1, 2}));
    ASSERT_EQ(w->payouts.size(), 1u);
    EXPECT_EQ(w->payouts[0].times, 3);
    GameObject* panel = root->Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->transform().localPosition.x, 5);
}

TEST_F(TemplateTest, HooksWaitForTheWholeTreeAndStartWaitsForTheFrame) {
    GameObject* root = world.Instantiate(*popup);
    ASSERT_NE(root, nullptr);
    GameObject* close = root->Find("Panel/Close");
    ASSERT_NE(close, nullptr);
    auto* recorder = close->GetComponent<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_TRUE(recorder->journal->empty());  // under an inactive panel
    close->parent()->SetActive(true);
    EXPECT_EQ(*recorder->journal, (std::vector<std::string>{"Close.Awake", "Close.OnEnable"}));
    world.Step(0.1f);
    EXPECT_EQ(recorder->journal->back(), "Close.Start");
}

TEST_F(TemplateTest, CloningALiveTreeRemapsInternalReferencesAndKeepsExternalOnes) {
    GameObject* outside = world.CreateObject("Outside");
    GameObject* original = world.Instantiate(*popup);
    ASSERT_NE(original, nullptr);
    auto* w = original->GetComponent<Widget>();
    GameObject* close = original->Find("Panel/Close");
    ASSERT_NE(w, nullptr);
    ASSERT_NE(close, nullptr);
    w->count = 42;  // the copy takes current values, not the template's
    auto* closeWidget = close->GetComponent<Widget>();
    ASSERT_NE(closeWidget, nullptr);
    closeWidget->target = outside;

    GameObject* copy = world.Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<Widget>();
    GameObject* copyClose = copy->Find("Panel/Close");
    ASSERT_NE(c, nullptr);
    ASSERT_NE(copyClose, nullptr);
    EXPECT_EQ(c->count, 42);
    EXPECT_NE(copyClose, close);
    EXPECT_EQ(c->target.Get(), copyClose);
    EXPECT_EQ(c->partner.Get(), copyClose->GetComponent<Widget>());
    ASSERT_NE(copyClose->GetComponent<Widget>(), nullptr);
    EXPECT_EQ(copyClose->GetComponent<Widget>()->target.Get(), outside);
    EXPECT_EQ(c->sprite, w->sprite);
}

TEST_F(TemplateTest, BundleTemplatesBuildOnlyAllowedTypesAndUnknownTypesAreLogged) {
    ConsoleCapture log;
    GameObject* root = TemplateBuilder::Build(world, popup->tree(), nullptr, {.fromBundle = true});
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->Find("Panel/Close"), nullptr);
    EXPECT_EQ(root->Find("Panel/Close")->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(log.Contains("'Recorder'"));

    auto odd = Template::Parse("odd", R"({"name":"odd","components":[{"type":"Nope"}]})", nullptr);
    world.Instantiate(*odd);
    EXPECT_TRUE(log.Contains("'Nope'"));
}

TEST_F(TemplateTest, MismatchedValuesKeepDefaultsAndBadTextIsRefused) {
    auto odd = Template::Parse("odd", R"({"components":[{"type":"Widget","fields":
        {"count":"many","sprite":"missing","partner":"Nowhere@Widget","tint":[0.5]}}]})", nullptr);
    ConsoleCapture log;
    GameObject* built = world.Instantiate(*odd);
    ASSERT_NE(built, nullptr);
    auto* w = built->GetComponent<Widget>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->count, 0);
    EXPECT_FALSE(w->sprite);
    EXPECT_FALSE(w->partner);
    EXPECT_EQ(w->tint, (Color{0.5f, 1, 1, 1}));
    EXPECT_TRUE(log.Contains("'missing'"));

    // Members of the wrong JSON type read as their defaults instead of throwing.
    auto illTyped = Template::Parse("ill", R"({"name":5,"active":"yes","components":[{"type":3},
        {"type":"Widget","fields":{"count":1e20,"speed":1e300,"target":{"keep":["a",1]},"label":7}}],
        "children":[7,{"name":"ok","components":"none"}]})", nullptr);
    GameObject* ill = world.Instantiate(*illTyped);
    ASSERT_NE(ill, nullptr);
    EXPECT_EQ(ill->name(), "GameObject");
    EXPECT_TRUE(ill->activeSelf());
    auto* iw = ill->GetComponent<Widget>();
    ASSERT_NE(iw, nullptr);
    EXPECT_EQ(iw->count, 0);
    EXPECT_EQ(iw->speed, 0);
    EXPECT_FALSE(iw->target);
    EXPECT_EQ(iw->label, "");
    EXPECT_EQ(ill->children().size(), 1u);  // the node that is not an object is left out
    EXPECT_EQ(TemplateBuilder::Build(world, nlohmann::json::array(), nullptr, {}), nullptr);

    std::string error;
    EXPECT_EQ(Template::Parse("bad", "[1,2", &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Template::Parse("deep", R"({"fields":)" + quill::testing::NestedObjects(100000) + "}", &error), nullptr);
    EXPECT_NE(error.find("nest deeper than 128 levels"), std::string::npos) << error;
}

TEST_F(TemplateTest, DumpShowsObjectsComponentsAndFields) {
    GameObject* root = world.Instantiate(*popup);
    std::string dump = world.Dump(root);
    EXPECT_NE(dump.find("Popup\n"), std::string::npos);
    // Two leading spaces mark a direct child of the dumped root.
    EXPECT_NE(dump.find("  Panel (inactive)\n"), std::string::npos);
    EXPECT_NE(dump.find("label=\"Hello\""), std::string::npos);
    EXPECT_NE(dump.find("partner=<Close@Widget>"), std::string::npos);
}

// A component holding a credential the way the request templates do.
class Credential : public Component {
    QUILL_COMPONENT(Credential)
public:
    std::string owner;
    std::string token;
    void Fields(FieldVisitor& v) override {
        v("owner", owner);
        v.Secret("token", token);
    }
};

TEST(SecretFieldTest, ClonesCarryTheSecretButTheDumpNeverShowsIt) {
    World world;
    world.registry().Register<Credential>(false);
    auto* credential = world.CreateObject("Login")->AddComponent<Credential>();
    credential->owner = "fiona";
    credential->token = "tok-3f9a-secret";
    GameObject* clone = world.Instantiate(*credential->gameObject());
    EXPECT_EQ(clone->GetComponent<Credential>()->token, "tok-3f9a-secret");

    const std::string dump = world.Dump();
    EXPECT_EQ(dump.find("tok-3f9a"), std::string::npos) << dump;
    EXPECT_NE(dump.find("owner=\"fiona\" token=<secret>"), std::string::npos) << dump;
    clone->GetComponent<Credential>()->token.clear();
    EXPECT_NE(world.Dump(clone).find("token=\"\""), std::string::npos);
}
