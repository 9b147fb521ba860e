#include "platform/sdk/stand_in.h"

#include <algorithm>

#include "platform/engine/console.h"

namespace quill::sdk {

StandIn::StandIn(DeliveryQueue& deliveries, std::string service)
    : _deliveries(deliveries), _service(std::move(service)) {}

StandIn::~StandIn() { _deliveries.DropAll(this); }

size_t StandIn::Count(std::string_view name) const {
    return static_cast<size_t>(std::count_if(_calls.begin(), _calls.end(), [&](const SdkCall& c) { return c.name == name; }));
}

nlohmann::json StandIn::LastParameters(std::string_view name) const {
    // Searches from the newest call back; a name never recorded gives a null JSON value.
    auto it = std::find_if(_calls.rbegin(), _calls.rend(), [&](const SdkCall& c) { return c.name == name; });
    return it == _calls.rend() ? nlohmann::json() : it->parameters;
}

void StandIn::Record(std::string name, nlohmann::json parameters) {
    // Only the name is printed, before it is moved; the parameters stay in the history.
    engine::Console::Info("[" + _service + " stand-in] " + name);
    _calls.push_back({std::move(name), std::move(parameters)});
}

void StandIn::Deliver(std::function<void()> action, int frames) { _deliveries.Post(this, std::move(action), frames); }

void StandIn::Warn(std::string_view text) const {
    engine::Console::Warning("[" + _service + " stand-in] " + std::string(text));
}

}  // namespace quill::sdk
