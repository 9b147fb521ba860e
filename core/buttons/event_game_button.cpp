#include "core/buttons/event_game_button.h"

#include "core/buttons/alert_button_data.h"
#include "core/buttons/button_click.h"
#include "core/buttons/engine_button.h"
#include "core/framework/provided.h"
#include "core/ties/resource_flight.h"
#include "platform/ui/image.h"

namespace Quillamor::Events {

void EventGameButton::Fields(quill::engine::FieldVisitor& v) {
    v("canClickEffect", canClickEffect);
    v("txt_btnName", txt_btnName);
    v("type", type);
    v("canClick", canClick);
}

void EventGameButton::Start() {
    if (quill::ui::Button* button = EngineButtonOf(*this))
        button->onClick += quill::engine::Callback<>::Method(this, &EventGameButton::OnClickButton);
    // The effect shows what the switch says from the start, not only after its first change.
    triggerEffect(canClick);
}

void EventGameButton::SetCanClick(bool value) {
    canClick = value;
    triggerEffect(value);
}

void EventGameButton::OnClickButton() {
    LogButtonClick(*gameObject());
    // The log line comes before this test, so a refused click is still logged but makes no sound
    // and tells nobody.
    if (!CanClick()) return;
    PlayBtnOnClickSound();
    if (OnClicked) OnClicked(this);
}

void EventGameButton::checkRegisterResCreator(int amount) {
    auto* creator = GetComponent<Effects::ResourceCreatorBase>();
    auto* flight = Frameworks::Provided<Mgrs::IResourceFlight>();
    if (creator == nullptr || flight == nullptr) return;
    if (creator->Type() == GameResourceType::FreeWheel) flight->RegisterFreeWheels(*creator, amount);
    else flight->RegisterCreation(*creator, flight->ModelByType(creator->Type(), quill::data::Decimal(amount)));
}

void EventGameButton::PlayBtnOnClickSound() { PlayButtonClickSound(); }

void EventGameButton::triggerEffect(bool isOn) {
    if (canClickEffect) canClickEffect->triggerEffect(isOn);
}

void EventGameButton::setupButton(const Quillamor::Data::AlertButtonData& data) {
    if (txt_btnName) {
        txt_btnName->text = data.name;
        txt_btnName->SetColor(data.color);
    }
    quill::ui::Image* image = GetComponent<quill::ui::Image>();
    if (image != nullptr && data.image) {
        image->sprite = data.image;
        image->SetNativeSize();
    }
    type = data.type;
}

}  // namespace Quillamor::Events
