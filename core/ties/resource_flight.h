#pragma once

#include "core/ties/game_resource_type.h"
#include "core/ties/resource_flight_ends.h"
#include "platform/data/decimal.h"

namespace quill::engine {
class GameObject;
}

namespace Quillamor::Mgrs {

// Provided by the flying-resources manager (Frameworks::Provide) while it exists: the icons the
// button bases and the slot room send flying. Decoration only; the balances change with the player
// record.
class IResourceFlight {
public:
    virtual ~IResourceFlight() = default;
    // One effect of `type` for `amount`: from the oldest live registration of that kind, else from
    // the manager with the kind's default. `collector` may be null (the kind's own display).
    virtual void PlayNext(GameResourceType type, const quill::data::Decimal& amount,
                          Effects::ResourceCollectorBase* collector) = 0;
    // `creator` is about to grant something of its kind; the next PlayNext of that kind starts there.
    virtual void RegisterCreation(Effects::ResourceCreatorBase& creator, GameResourceDataModel model) = 0;
    // `creator` is about to grant `amount` free wheels: one icon a wheel, all out within half a second.
    virtual void RegisterFreeWheels(Effects::ResourceCreatorBase& creator, int amount) = 0;
    // The size band an effect of `type` for `amount` plays.
    virtual GameResourceDataModel ModelByType(GameResourceType type, const quill::data::Decimal& amount) const = 0;

    // The piggy-bank savings of a spin, flying with their amount to the piggy bank.
    virtual void PlayPiggyBank(const quill::data::Decimal& amount) = 0;
    // The spin-progress bar the room shows, as the collector its items fly to; null when it goes.
    virtual void SetProgressBarCollector(Effects::ResourceCollectorBase* collector) = 0;
    // The room shows a spin-progress bar with a collector to fly to.
    virtual bool HasProgressBarCollector() const = 0;
    // One spin-progress item from a landed symbol to that bar's collector.
    virtual void PlayProgressItem(quill::engine::GameObject& symbol) = 0;
};

}  // namespace Quillamor::Mgrs
