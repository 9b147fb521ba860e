#pragma once

#include <string>

#include "lobby/widgets/mega_jackpot_counter.h"
#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/engine/handles.h"

// The lobby bottom bar's holder of the mega-jackpot counter: it observes the mega-jackpot store
// while enabled and feeds each amount to the counter.
class UIOverlayBar_LobbyBottomBar_MegaJackpotHandler : public quill::engine::Component {
    QUILL_COMPONENT(UIOverlayBar_LobbyBottomBar_MegaJackpotHandler)
public:
    quill::engine::Ref<MegaJackpotCounter> counter;

    // The store's observer: the text as a decimal to the counter (0 when it does not parse; a
    // text in scientific notation as the whole number it writes).
    void UpdateMegaJackpotAmtText(std::string megaJackpotAmtStr);

    void Fields(quill::engine::FieldVisitor& v) override { v("counter", counter); }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    quill::engine::Callback<std::string> Observer() {
        return quill::engine::Callback<std::string>::Method(this, &UIOverlayBar_LobbyBottomBar_MegaJackpotHandler::UpdateMegaJackpotAmtText);
    }

    bool _isAddedCB = false;
};
