#pragma once

#include "platform/data/decimal.h"

namespace quill::engine {
class GameObject;
}

namespace Quillamor::Mgrs {

// Provided by the flying-resources manager (Frameworks::Provide) while it exists: the icons the
// slot room sends flying after a spin. Decoration only; the balances change with the player record.
class IResourceFlight {
public:
    virtual ~IResourceFlight() = default;
    // The piggy-bank savings of a spin, flying with their amount to no collector.
    virtual void PlayPiggyBank(const quill::data::Decimal& amount) = 0;
    // The room shows a spin-progress bar with a collector to fly to.
    virtual bool HasProgressBarCollector() const = 0;
    // One spin-progress item from a landed symbol to that bar's collector.
    virtual void PlayProgressItem(quill::engine::GameObject& symbol) = 0;
};

}  // namespace Quillamor::Mgrs
