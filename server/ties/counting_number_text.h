#pragma once

#include <string>

#include "platform/engine/component.h"

namespace Quillamor::Mgrs {

// A number label that counts to each new value it is given (the lobby's counting text derives
// it). The stores fill the overlay bars' badges and balances through it.
class CountingNumberText : public quill::engine::Component {
public:
    // Counts to the number in `str`; `isMoneyRoundFormat` writes it in the money format, a
    // non-empty `customStringFormat` wraps it as its {0}. The same text twice starts one count.
    virtual void SetCountingText(const std::string& str, bool isMoneyRoundFormat, const std::string& customStringFormat) = 0;
    // Shows `str` at once and takes it as the target; the next count still starts from the value
    // counting showed last.
    virtual void SetText(const std::string& str) = 0;
    // Empties the label; the next count starts from 0.
    virtual void ForceReset() = 0;
};

}  // namespace Quillamor::Mgrs
