#include "fuzz/bundle_checks.h"

#include "fuzz/fuzz_support.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_components.h"

namespace quill::fuzz {
namespace {

// One world for the whole run, with the UI components registered; each input's objects are
// destroyed at the end of its frame.
struct SceneWorld {
    engine::World world;
    SceneWorld() { ui::RegisterComponents(world.registry()); }
};

void BuildTemplates(const bundles::Bundle& bundle, const engine::AssetLibrary& library) {
    static SceneWorld scene;
    engine::World& world = scene.world;
    for (const bundles::AssetEntry& entry : bundle.assets()) {
        auto scene = library.Find<engine::Template>(entry.name);
        if (scene == nullptr) continue;
        const engine::BuildOptions options{.fromBundle = true, .assets = &library};
        engine::GameObject* root = engine::TemplateBuilder::Build(world, scene->tree(), nullptr, options);
        world.Step(1.0f / 60);
        if (root == nullptr) continue;
        // A live tree's description builds a tree with the same description.
        const nlohmann::json described = engine::TemplateBuilder::Describe(*root);
        engine::GameObject* copy = engine::TemplateBuilder::Build(world, described, nullptr, options);
        Require(copy != nullptr && engine::TemplateBuilder::Describe(*copy) == described, "a described tree builds to the same description");
        world.Destroy(root);
        world.Destroy(copy);
        world.Step(0);
    }
}

}  // namespace

std::unique_ptr<bundles::Bundle> ReadAndLoad(std::vector<uint8_t> bytes) {
    const size_t size = bytes.size();
    auto bundle = bundles::Bundle::Read("fuzzed", std::move(bytes));
    if (bundle == nullptr) return nullptr;
    for (const bundles::AssetEntry& entry : bundle->assets()) {
        Require(entry.offset <= size && entry.size <= size - entry.offset, "an opened bundle's assets lie inside the file");
        Require(bundle->Find(entry.name) == &entry, "an opened bundle finds each of its assets by name");
    }
    engine::AssetLibrary library;
    bundle->LoadAllInto(library);
    BuildTemplates(*bundle, library);
    return bundle;
}

}  // namespace quill::fuzz
