#pragma once

#include <cstdint>

#include "core/framework/interfaces.h"
#include "core/ties/attention_effect.h"
#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"

namespace Quillamor::Data {
struct AlertButtonData;
}

namespace Quillamor::Events {

// The base of the game's plain buttons, on an object that also carries an engine button. From its
// first frame every click of the engine button runs `OnClickButton`: the click is logged, and
// while `CanClick` is on, the button sound plays and `OnClicked` is told. The attention effect
// follows the enable switch from the first frame on. A subclass that
// overrides `OnClickButton` runs this one first, then its own action.
class EventGameButton : public quill::engine::Component, public Quillamor::Frameworks::Interfaces::IUIButton {
    QUILL_COMPONENT(EventGameButton)
public:
    enum class ButtonType : int32_t { confirm = 0, cancel = 1 };
    using OnClickedDelegate = quill::engine::Delegate<EventGameButton*>;

    OnClickedDelegate OnClicked;                       // told after a permitted click
    quill::engine::Ref<AttentionEffect> canClickEffect;  // switched with CanClick; may be unset
    quill::engine::Ref<quill::ui::Text> txt_btnName;     // the caption; may be unset

    ButtonType Type() const { return type; }
    virtual bool CanClick() const { return canClick; }
    // Also switches the attention effect.
    virtual void SetCanClick(bool value);

    void OnClickButton() override;
    // Registers the `ResourceCreator` on this button, when it carries one, as the start of the
    // flying icons of a grant of `amount` about to be claimed (free wheels: one icon a wheel).
    virtual void checkRegisterResCreator(int amount);
    virtual void PlayBtnOnClickSound();
    virtual void triggerEffect(bool isOn);
    // Caption, caption colour, picture (at its native size, when the object has an image) and
    // role of an alert's button.
    void setupButton(const Quillamor::Data::AlertButtonData& data);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Start() override;

    ButtonType type = ButtonType::confirm;
    bool canClick = true;
};

}  // namespace Quillamor::Events
