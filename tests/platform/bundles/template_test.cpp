#include <gtest/gtest.h>

#include "platform/bundles/bundle.h"
#include "platform/bundles/bundle_writer.h"
#include "platform/bundles/sprite_data.h"
#include "platform/engine/console.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"

using namespace quill::bundles;
using namespace quill::engine;
using nlohmann::json;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A data-only component a bundle may build.
class Tile : public Component {
    QUILL_COMPONENT(Tile)
public:
    std::shared_ptr<SpriteData> sprite;
    ObjectRef target;
    // The names given to the visitor are the keys used under "fields" in the template, so the two
    // must stay the same.
    void Fields(FieldVisitor& v) override {
        v("sprite", sprite);
        v("target", target);
    }
};

// A component registered as not allowed in bundles.
class Scripted : public Component {
    QUILL_COMPONENT(Scripted)
public:
    void Fields(FieldVisitor&) override {}
};

// The root refers to 'Reels', an object that its own tree describes only further on. The child
// carries a component that isn't allowed next to one that is.
const char* kRoom = R"({"name": "Room", "components": [{"type": "Tile", "fields": {"sprite": "tile", "target": "Reels"}}],
  "children": [{"name": "Reels", "components": [{"type": "Scripted"}, {"type": "Tile", "fields": {"sprite": "tile"}}]}]})";

// The sprite is 1 by 1, so its four bytes are exactly one rgba8 pixel. The result is null when
// reading fails, which the caller has to check.
std::unique_ptr<Bundle> RoomBundle() {
    BundleWriter writer;
    writer.Add("room", "template", json::object(), Bytes(kRoom));
    writer.Add("tile", "sprite", {{"format", "rgba8"}, {"width", 1}, {"height", 1}}, std::vector<uint8_t>{1, 2, 3, 4});
    return Bundle::Read("room bundle", writer.Finish());
}

}  // namespace

TEST(BundledTemplateTest, BuildsAllowedTypesWithTheBundlesOwnAssetsAndRefusesTheRest) {
    World world;
    world.registry().Register<Tile>();
    // The false marks the type as not allowed in bundles. It is still registered, so the refusal
    // comes from that mark and not from an unknown name.
    world.registry().Register<Scripted>(false);
    auto bundle = RoomBundle();
    ASSERT_NE(bundle, nullptr);
    AssetLibrary library;
    ASSERT_TRUE(bundle->LoadAllInto(library));
    auto room = library.Find<Template>("room");
    ASSERT_NE(room, nullptr);

    // Opened after loading, so that only lines written by the build are counted.
    ConsoleCapture log;
    GameObject* root = TemplateBuilder::Build(world, room->tree(), nullptr, {.fromBundle = true, .assets = &library});
    GameObject* reels = root->Find("Reels");
    ASSERT_NE(reels, nullptr);
    EXPECT_EQ(reels->GetComponent<Scripted>(), nullptr);
    EXPECT_EQ(log.Count("'Scripted' of 'Reels' is not allowed here"), 1u) << log.Text();
    auto* tile = root->GetComponent<Tile>();
    ASSERT_NE(tile, nullptr);
    // Compares pointers: the component must share the library's own sprite, not hold an equal
    // copy.
    EXPECT_EQ(tile->sprite, library.Find<SpriteData>("tile"));
    EXPECT_EQ(tile->target.Get(), reels);
    // The refused component is the only complaint, so the other fields and references resolved
    // without one.
    EXPECT_EQ(log.Lines().size(), 1u) << log.Text();
}

TEST(BundledTemplateTest, IllFormedTreesAreRefusedBeforeTheEngineSeesThem) {
    std::string deep;
    for (int i = 0; i < 70; ++i) deep += R"({"children":[)";
    deep += "{}";
    for (int i = 0; i < 70; ++i) deep += "]}";
    struct Case {
        std::string tree;
        const char* fragment;
    };
    const Case cases[] = {
        {"[1]", "node # is not an object"},
        {R"({"name": 5})", "wrong kind"},
        {R"({"active": "yes"})", "wrong kind"},
        {R"({"transform": [0, 0, 0]})", "wrong kind"},
        {R"({"children": {}})", "wrong kind"},
        {R"({"children": [{"name": "A"}, 3]})", "node #/1 is not an object"},
        {R"({"components": [{"fields": {}}]})", "component"},
        {R"({"components": [{"type": "Tile", "fields": []}]})", "component"},
        {R"({"components": [{"type": "Tile", "fields": {"target": {"keep": [1, 1], "component": false}}}]})", "outside the template"},
        {R"({"children": [{"components": [{"type": "Tile", "fields": {"list": [{"keep": "x"}]}}]}]})", "outside the template"},
        {deep, "nest deeper than 128 levels"},
    };
    for (const Case& c : cases) {
        BundleWriter writer;
        ASSERT_EQ(writer.Add("t", "template", json::object(), Bytes(c.tree)), std::nullopt);
        auto bundle = Bundle::Read("case", writer.Finish());
        ASSERT_NE(bundle, nullptr);
        ConsoleCapture log;
        EXPECT_EQ(bundle->Load("t", asset_types::kTemplate), nullptr) << c.tree;
        EXPECT_EQ(log.Count(c.fragment), 1u) << c.tree << "\n" << log.Text();
    }
}
