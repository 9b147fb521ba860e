#include "slot_room/popups/ui_popup_free_spin.h"

#include "platform/tween/ui_shortcuts.h"
#include "slot_room/popups/room_popup_effects.h"

namespace Quillamor::UIs {

void UIPopupFreeSpin::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupFreeSpin> data) {
    Base::OnEnter(std::move(data));
    // Without an entry clip the base asks for no entry animation; the routine still runs.
    if (!_entryStarted) playEntryAnimation();
}

void UIPopupFreeSpin::playEntryAnimation() {
    if (_entryStarted) return;
    _entryStarted = true;
    StartRoutine(EntryRoutine());
}

bool UIPopupFreeSpin::HasEntryClip() const { return _animation && _animation->HasClip(ONENTER_ANIMATION_NAME); }

quill::engine::Routine UIPopupFreeSpin::EntryRoutine() {
    if (BG_underLayer) BG_underLayer->SetAlpha(kStartAlpha);
    RoomPopups::PlaySound(beforeEntrySFX);
    co_await quill::engine::WaitForSeconds{RoomPopups::SoundLength(beforeEntrySFX)};
    if (BG_underLayer) quill::tween::Fade(BG_underLayer.Get(), kDimAlpha, kDimSeconds);
    RoomPopups::PlaySound(entrySFX);
    if (HasEntryClip()) Base::playEntryAnimation();
    co_await quill::engine::WaitForSeconds{kShowSeconds};
    OnExit();
}

void UIPopupFreeSpin::Fields(quill::engine::FieldVisitor& v) {
    Base::Fields(v);
    v("beforeEntrySFX", beforeEntrySFX);
    v("entrySFX", entrySFX);
}

}  // namespace Quillamor::UIs
