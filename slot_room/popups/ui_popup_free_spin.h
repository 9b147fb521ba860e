#pragma once

#include "core/audio/sfx_clip_type.h"
#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_free_spin.h"

namespace Quillamor::UIs {

// The banner that starts a series of free spins. Its entry routine dims the room from almost
// nothing with the before-entry sound, waits that sound's length, fades the dim in over 0.2 s with
// the entry sound and the entry clip, and closes 2 s later. The routine runs whether or not the
// template has an "OnEnter" clip, so the free spins waiting for the close always go on.
class UIPopupFreeSpin : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupFreeSpin> {
    QUILL_COMPONENT(UIPopupFreeSpin)
    using Base = GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupFreeSpin>;

public:
    static constexpr float kStartAlpha = 0.01f;
    static constexpr float kDimAlpha = 0.85f;
    static constexpr float kDimSeconds = 0.2f;
    static constexpr float kShowSeconds = 2.0f;

    Quillamor::Mgrs::SFXClipType beforeEntrySFX = Quillamor::Mgrs::SFXClipType::EnterFreeSpinClip;
    Quillamor::Mgrs::SFXClipType entrySFX = Quillamor::Mgrs::SFXClipType::StartFreeSpin;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupFreeSpin> data) override;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void playEntryAnimation() override;

private:
    quill::engine::Routine EntryRoutine();
    bool HasEntryClip() const;

    bool _entryStarted = false;
};

}  // namespace Quillamor::UIs
