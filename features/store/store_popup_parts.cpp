#include "features/store/store_popup_parts.h"

#include <string>

#include "core/popups/content_template.h"
#include "core/popups/plain_pictures.h"
#include "features/store/my_iap_button_template.h"

namespace Quillamor::UIs {

namespace {

// No art ships with the client yet: each picture is one colour, so that a highlight, a panel's
// title or a slot's factor still reads on screen.
constexpr Quillamor::Mgrs::PlainPicture kStorePictures[] = {
    {"store_props_slot_bg", 0xFF3A2C66},          {"store_props_slot_bg_highlight", 0xFFE0A92E},
    {"store_props_reward_title", 0xFF2E9C8A},     {"store_props_exp_title", 0xFF3D6FD1},
    {"store_props_factor_1", 0xFF8FD14F},         {"store_props_factor_2", 0xFFF2C94C},
    {"store_props_factor_3", 0xFFF2994A},
};

struct StoreWidget {
    const char* name;  // the template is content/widgets/<name>.template.json
};

constexpr StoreWidget kStoreWidgets[] = {{"MyIAPButtonBig"}, {"EventUIPopupStore_PropsSelectBtn"}, {"EventUIPopupStore_VIPItemSelectBtn"}};

}  // namespace

void LoadStorePopupParts(quill::engine::World& world) {
    Quillamor::Mgrs::AddPlainPictures(world, kStorePictures);
    LoadIAPButtonTemplate(world);
    for (const StoreWidget& widget : kStoreWidgets)
        Quillamor::Mgrs::LoadContentTemplate(world, widget.name, std::string("widgets/") + widget.name + ".template.json");
}

}  // namespace Quillamor::UIs
