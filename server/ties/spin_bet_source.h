#pragma once

#include <cstdint>

#include "platform/data/decimal.h"

namespace Quillamor::API {

// Provided by the slot room's lines-and-bet handler (Frameworks::Provide): what a spin bets.
class ISpinBetSource {
public:
    virtual ~ISpinBetSource() = default;
    virtual int32_t CurrentLineNum() const = 0;
    virtual quill::data::Decimal CurrentBetAmount() const = 0;  // per line
};

}  // namespace Quillamor::API
