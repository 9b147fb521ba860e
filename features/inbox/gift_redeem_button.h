#pragma once

#include <memory>
#include <string>

#include "core/buttons/engine_button.h"
#include "core/buttons/event_game_button_wth_data.h"
#include "features/inbox/gift_redeem_queue.h"
#include "platform/engine/delegate.h"

namespace Quillamor::Events {

// A row's button that redeems a gift. From its tap until its queue has ended the button takes no
// tap, so one tap redeems once; a queue that ends without redeeming (a refused redeem, a request
// given up) makes it usable again. T is the button's record.
template <class T>
class GiftRedeemButton : public EventGameButtonWthData<T> {
public:
    bool Redeeming() const { return _redeeming; }

    // A new record leaves the button off while its redeem is on its way.
    void Init(std::shared_ptr<T> data) override {
        EventGameButtonWthData<T>::Init(std::move(data));
        if (_redeeming) this->canClick = false;
    }

protected:
    // Locks the button and hands over the redeem of `giftId` with `refresh` as the list's
    // refresh; `Refreshed` runs once the list has been fetched again.
    void QueueRedeem(const std::string& giftId, Quillamor::Task::Task* refresh) {
        Lock();
        Quillamor::Task::QueueGiftRedeem(giftId, refresh, quill::engine::Callback<>::Method<GiftRedeemButton>(this, &GiftRedeemButton::OnRefreshed),
                                         quill::engine::Callback<>::Method<GiftRedeemButton>(this, &GiftRedeemButton::Unlock));
    }
    virtual void Refreshed() = 0;

    void Lock() {
        _redeeming = true;
        this->SetCanClick(false);
        if (quill::ui::Button* button = EngineButtonOf(*this)) button->interactable = false;
    }
    void Unlock() {
        _redeeming = false;
        this->SetCanClick(true);
    }

private:
    void OnRefreshed() {
        _redeeming = false;
        Refreshed();
    }

    bool _redeeming = false;
};

}  // namespace Quillamor::Events
