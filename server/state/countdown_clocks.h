#pragma once

#include <cstdint>
#include <functional>

#include "platform/data/date_time.h"
#include "platform/engine/world.h"

namespace Quillamor::Mgrs {

// The two clocks the server countdowns read, one pair per world (`CountdownClocks::Of(world)`):
// universal time for the special sale, the ranking and the timer gift, the device's local time
// for the boosters. Both are the device's until start-up or a test hands in others with Use; an
// empty clock puts the device's back.
class CountdownClocks {
public:
    using Clock = std::function<int64_t()>;  // milliseconds since 1970-01-01 00:00:00

    static CountdownClocks& Of(quill::engine::World& world) { return world.Service<CountdownClocks>(); }

    void Use(Clock utc, Clock local) {
        _utc = utc ? std::move(utc) : Clock(quill::data::CurrentDate);
        _local = local ? std::move(local) : Clock(quill::data::CurrentLocalDate);
    }
    int64_t UtcNow() const { return _utc(); }
    int64_t LocalNow() const { return _local(); }

private:
    Clock _utc = quill::data::CurrentDate;
    Clock _local = quill::data::CurrentLocalDate;
};

}  // namespace Quillamor::Mgrs
