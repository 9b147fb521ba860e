#include "features/store/my_iap_button_template.h"

#include <string>
#include <string_view>

#include "core/popups/content_template.h"
#include "features/store/register_store_components.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/world.h"

namespace {

// The coins tab lights a package with "OnShow", which plays once and goes back to rest.
constexpr std::string_view kLightMachine = R"({
  "defaultState": "Idle",
  "states": [ { "name": "Idle" }, { "name": "OnShow", "clip": "OnShow", "length": 1 } ],
  "transitions": [ { "from": "OnShow", "to": "Idle", "exitTime": 1 } ]
})";

}  // namespace

std::shared_ptr<quill::engine::Template> LoadIAPButtonTemplate(quill::engine::World& world) {
    Quillamor::UIs::RegisterStoreComponents(world);
    quill::anim::AddMachineTo(world, "MyIAPButtonLight", kLightMachine);
    return Quillamor::Mgrs::LoadContentTemplate(world, "MyIAPButton", "widgets/MyIAPButton.template.json");
}
