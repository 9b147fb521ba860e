#pragma once

#include "platform/data/decimal.h"

namespace quill::engine {
class GameObject;
}

namespace Quillamor::Mgrs {

// Provided by the flying-resources manager (Frameworks::Provide) while it exists: plays the coin
// icons flying to the coin balance for an amount won. Decoration only; the balance changes with
// the player record.
class ICoinFlight {
public:
    virtual ~ICoinFlight() = default;
    virtual void PlayCoins(const quill::data::Decimal& amount) = 0;
    // The same flight starting at `source`, a flying-coins start point (the effects' source
    // component on that object), registered for the amount's size band first. A source without
    // that component is logged and the coins start from the default place, as they do for a
    // provider that knows no sources.
    virtual void PlayCoinsFrom(quill::engine::GameObject& source, const quill::data::Decimal& amount) {
        (void)source;
        PlayCoins(amount);
    }
};

}  // namespace Quillamor::Mgrs
