/*
 * Picks one of two scales by the screen's aspect ratio on enabling; a later resize alone changes
 * nothing.
 */
#include "core/settings/resize_due_to_resolution.h"

#include "platform/engine/game_object.h"
#include "platform/ui/input.h"

void ResizeDueToResolution::Fields(quill::engine::FieldVisitor& v) {
    v("_wideV3", _wideV3);
    v("_narrowV3", _narrowV3);
}

void ResizeDueToResolution::OnEnable() {
    const quill::ui::Vec2 screen = quill::ui::Input::Of(world()).screenSize();
    // 1920 by 1080 gives about 1.78, wide; 1024 by 768 gives about 1.33, narrow.
    const bool wide = screen.x / screen.y >= kWideAspect;
    gameObject()->transform().localScale = wide ? _wideV3 : _narrowV3;
}
