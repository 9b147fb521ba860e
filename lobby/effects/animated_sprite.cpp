#include "lobby/effects/animated_sprite.h"

#include <string>

#include "core/debug/game_log.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

void AnimatedSprite::Fields(quill::engine::FieldVisitor& v) {
    v("spriteList", spriteList);
    v("FPS", FPS);
}

void AnimatedSprite::Start() { StartRoutine(Animate()); }

quill::engine::Routine AnimatedSprite::Animate() {
    quill::engine::Ref<quill::ui::Image> image(GetComponent<quill::ui::Image>());
    if (!image) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "AnimatedSprite on " + gameObject()->name() + " has no image to show");
        co_return;
    }
    for (size_t i = 0;;) {
        if (i < spriteList.size() && image) image->sprite = spriteList[i];
        if (!(FPS > 0)) {
            HoldFrame();
            co_await quill::engine::NextFrame{};
            continue;
        }
        _heldLogged = false;
        // An empty list keeps waiting, with nothing to count through.
        if (!spriteList.empty()) i = (i + 1) % spriteList.size();
        co_await quill::engine::WaitForSeconds{1 / FPS};
    }
}

void AnimatedSprite::HoldFrame() {
    if (_heldLogged) return;
    _heldLogged = true;
    Quillamor::Mgrs::GameLogWarning(Quillamor::Mgrs::DebugMsgCategory::UI,
                                    "AnimatedSprite on " + gameObject()->name() + " has a frame rate of " + std::to_string(FPS) + ": it holds its frame");
}
