#include "core/popups/alert_template.h"

#include <string>

#include "core/popups/content_template.h"
#include "platform/engine/world.h"
#include "platform/ui/sprite.h"

namespace Quillamor::Mgrs {

namespace {

struct AlertPicture {
    const char* name;
    quill::ui::Vec2 size;
};

// No art ships with the client yet: the pictures are blank, with the names and sizes the alert's
// layout expects.
constexpr AlertPicture kAlertPictures[] = {
    {"alert_window_bg", {900, 540}},  {"alert_error_bg", {900, 540}},     {"alert_warning_bg", {900, 540}},
    {"alert_error_title", {360, 96}}, {"alert_warning_title", {360, 96}}, {"alert_button", {260, 96}},
};

}  // namespace

std::shared_ptr<quill::engine::Template> LoadAlertTemplate(quill::engine::World& world) {
    for (const AlertPicture& picture : kAlertPictures)
        world.assets().Add(std::make_shared<quill::ui::Sprite>(picture.name, picture.size));
    return LoadContentTemplate(world, "UIPopupError", "popups/UIPopupError.template.json");
}

}  // namespace Quillamor::Mgrs
