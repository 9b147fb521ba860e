#pragma once

#include <memory>

#include "core/buttons/button_click.h"
#include "core/buttons/engine_button.h"
#include "core/framework/interfaces.h"
#include "platform/engine/component.h"
#include "platform/engine/delegate.h"

namespace Quillamor::Events {

// The base of buttons that carry a record of type T. From its creation every click of the engine
// button runs `OnClickButton`, which logs the click and plays the button sound whatever
// `CanClick` says; the subclass then acts on `_data` as it needs. Subclasses name themselves with
// QUILL_COMPONENT.
template <class T>
class EventGameButtonWthData : public quill::engine::Component, public Quillamor::Frameworks::Interfaces::IUIButtonWithData<T> {
public:
    virtual bool CanClick() const { return canClick; }
    // Switching on also makes the engine button interactable; switching off leaves it as it is.
    virtual void SetCanClick(bool value) {
        canClick = value;
        if (!value) return;
        if (quill::ui::Button* button = EngineButtonOf(*this)) button->interactable = true;
    }
    // Keeps the record and switches the button on.
    void Init(std::shared_ptr<T> data) override {
        _data = std::move(data);
        canClick = true;
    }
    void OnClickButton() override {
        LogButtonClick(*gameObject());
        PlayBtnOnClickSound();
    }
    virtual void PlayBtnOnClickSound() { PlayButtonClickSound(); }

    void Fields(quill::engine::FieldVisitor& v) override { v("canClick", canClick); }

protected:
    void Awake() override {
        if (quill::ui::Button* button = EngineButtonOf(*this))
            button->onClick += quill::engine::Callback<>::Method<EventGameButtonWthData>(this, &EventGameButtonWthData::OnClickButton);
    }

    std::shared_ptr<T> _data;
    bool canClick = true;
};

}  // namespace Quillamor::Events
