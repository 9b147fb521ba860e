#pragma once

#include <memory>
#include <string>

#include "core/framework/callbacks.h"
#include "platform/engine/component.h"
#include "server/records/mega_jackpot_data.h"

namespace Quillamor::Mgrs {

// The mega jackpot the lobby channel pushes, and the displays that observe its amount.
class GameMgr_MegaJackpotHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_MegaJackpotHandler)
public:
    using Observer = quill::engine::Callback<std::string>;

    std::shared_ptr<MegaJackpotData> _megaJackpotInfo;
    bool _isInitized = false;  // some data has arrived
    double currentAmount = 0;  // the amount last published
    CBWithString _megaJackpotUpdateCB;

    // Keeps the record, then publishes it.
    void InitMegaJackpotInfo(std::shared_ptr<MegaJackpotData> data);
    // Adds the observer and tells it the amount: the first observer has the stored amount parsed
    // first, so an amount that arrived while nobody observed is shown at once; the text of 0
    // before any amount.
    void AddUpdateMegaJackpotCB(const Observer& observer);
    void RemoveUpdateMegaJackpotCB(const Observer& observer) { _megaJackpotUpdateCB -= observer; }

private:
    // Only while someone observes: the stored amount becomes `currentAmount` (0 when it does not
    // parse) and every observer gets it as text. An amount that arrives while nobody observes
    // waits, unparsed, for the first observer.
    void RefreshMegaJackpotAmt();
    void ParseStoredAmount();
};

}  // namespace Quillamor::Mgrs
