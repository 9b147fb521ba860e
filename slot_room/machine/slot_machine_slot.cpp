#include "slot_room/machine/slot_machine_slot.h"

#include <algorithm>

#include "core/framework/provided.h"
#include "core/ties/resource_flight.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "platform/engine/world.h"

namespace {

constexpr float kProgressEffectSeconds = 1.0f;

void Switch(const quill::engine::ObjectRef& fx, bool isOn) {
    if (fx) fx->SetActive(isOn);
}

// The collector of the bar the room's spin-progress panel shows; null without one.
Quillamor::Effects::ResourceCollectorBase* ProgressBarCollector() {
    auto* ui = Quillamor::Mgrs::UIMgr::instance();
    Quillamor::Mgrs::UIMgr_UIViewHandler* views = ui != nullptr ? ui->_uiViewHandler.Get() : nullptr;
    Quillamor::UIs::SpinProgressBarView* bar = views != nullptr ? views->currentProgressBar() : nullptr;
    return bar != nullptr ? bar->ResCollector() : nullptr;
}

}  // namespace

void SlotMachine_Slot::Init(const Data& data) {
    _data = data;
    _initTime = static_cast<float>(world().clock().time);
    _curTotalTravelTime = 0;
    _isArrived = false;
    isPlayedFx = false;
}

void SlotMachine_Slot::OnUpdate(float speedFactor) {
    _curTotalTravelTime += world().clock().deltaTime * speedFactor;
    const float travelled = _data._travelTime > 0 ? std::min(1.0f, _curTotalTravelTime / _data._travelTime) : 1.0f;
    const float y = _data._startPt.y + (_data._endPt.y - _data._startPt.y) * travelled;
    gameObject()->transform().localPosition = {0, y, 0};
    _isArrived = _curTotalTravelTime >= _data._travelTime;
}

void SlotMachine_Slot::setSymbolFx(FxType type, bool isOn) {
    if (type == FxType::Jackpot) {
        Switch(jackpotSymbolFx, isOn);
        return;
    }
    Switch(progressSymbolFx, isOn);
    if (isOn && !isPlayedFx) {
        isPlayedFx = true;
        PlayProgressFlight();
    }
}

void SlotMachine_Slot::turnOffFx() {
    setSymbolFx(FxType::ProgressBar, false);
    setSymbolFx(FxType::Jackpot, false);
}

void SlotMachine_Slot::SetSprite(std::shared_ptr<quill::ui::Sprite> sprite) {
    if (_spriteImg) _spriteImg->sprite = std::move(sprite);
}

// The landing's burst on the symbol and the item flying to the spin-progress bar, only while the
// room shows a bar that can collect it.
void SlotMachine_Slot::PlayProgressFlight() {
    auto* flight = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IResourceFlight>();
    Quillamor::Effects::ResourceCollectorBase* collector = ProgressBarCollector();
    if (flight == nullptr || collector == nullptr) return;
    flight->SetProgressBarCollector(collector);
    if (progressBarEffectPrefab) {
        quill::engine::GameObject* effect = world().Instantiate(*progressBarEffectPrefab.Get(), gameObject());
        effect->transform().localScale = {1, 1, 1};
        effect->transform().localPosition = {};
        effect->SetActive(false);
        effect->SetActive(true);
        world().Destroy(effect, kProgressEffectSeconds);
    }
    flight->PlayProgressItem(*gameObject());
}
