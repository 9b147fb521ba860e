#pragma once

#include "platform/data/decimal.h"

namespace Quillamor::Mgrs {

// Provided by the flying-resources manager (Frameworks::Provide) while it exists: plays the coin
// icons flying to the coin balance for an amount won. Decoration only; the balance changes with
// the player record.
class ICoinFlight {
public:
    virtual ~ICoinFlight() = default;
    virtual void PlayCoins(const quill::data::Decimal& amount) = 0;
};

}  // namespace Quillamor::Mgrs
