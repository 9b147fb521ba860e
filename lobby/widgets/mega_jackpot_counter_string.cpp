#include "lobby/widgets/mega_jackpot_counter_string.h"

#include <string>

#include "platform/engine/world.h"
#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"
#include "platform/tween/shortcuts.h"

namespace {

quill::engine::Vec3 LocalPositionOf(const quill::engine::ObjectRef& place) {
    const quill::engine::GameObject* object = place.Get();
    return object != nullptr ? object->transform().localPosition : quill::engine::Vec3{};
}

}  // namespace

void MegaJackpotCounterString::Fields(quill::engine::FieldVisitor& v) {
    v("currentValue", currentValue);
    v("textA", textA);
    v("textB", textB);
    v("pos_display", pos_display);
    v("pos_start", pos_start);
    v("pos_end", pos_end);
    v("durnation", durnation);
    v("currentText", currentText);
    v("displayValue", displayValue);
    v("timer", timer);
    v("canMove", canMove);
}

void MegaJackpotCounterString::RollStep() {
    if (displayValue == currentValue || !canMove || !textA || !textB) return;
    // The first roll brings in `textA`; later ones swap the two.
    quill::ui::Text* incoming = textA.Get();
    quill::ui::Text* outgoing = textB.Get();
    if (currentText && currentText.Get() == textA.Get()) std::swap(incoming, outgoing);
    Roll(*incoming, *outgoing);
}

void MegaJackpotCounterString::Roll(quill::ui::Text& incoming, quill::ui::Text& outgoing) {
    canMove = false;
    currentText = &incoming;
    quill::engine::GameObject* in = incoming.gameObject();
    quill::engine::GameObject* out = outgoing.gameObject();
    in->transform().localPosition = LocalPositionOf(pos_start);
    out->transform().localPosition = LocalPositionOf(pos_display);
    displayValue = currentValue == -1 ? -1 : displayValue == -1 ? 1 : (displayValue + 1) % 10;
    incoming.text = displayValue == -1 ? "" : std::to_string(displayValue);

    const auto ease = quill::tween::Ease::OutCirc;
    quill::tween::LocalMoveY(in, LocalPositionOf(pos_display).y, durnation)
        .SetEase(ease)
        .SetSnapping()
        .OnComplete(quill::engine::Callback<>::Method(this, &MegaJackpotCounterString::RollEnded));
    quill::tween::LocalMoveY(out, LocalPositionOf(pos_end).y, durnation).SetEase(ease).SetSnapping();
}

void MegaJackpotCounterString::FixedUpdate() { RollStep(); }
