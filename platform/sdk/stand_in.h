#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/delivery_queue.h"

namespace quill::sdk {

// One call the game made to a stand-in, with its parameters, for tests to assert on.
struct SdkCall {
    std::string name;
    nlohmann::json parameters;
};

// What every local stand-in shares: results posted to the delivery queue (dropped when the
// stand-in goes), and a record of the calls made to it. The console learns only that a call
// happened, never its parameters or results, which may carry tokens and receipts.
class StandIn {
public:
    const std::vector<SdkCall>& Calls() const { return _calls; }
    size_t Count(std::string_view name) const;
    // The parameters of the last call of that name; null when there was none.
    nlohmann::json LastParameters(std::string_view name) const;
    void ClearCalls() { _calls.clear(); }

protected:
    StandIn(DeliveryQueue& deliveries, std::string service);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    void Record(std::string name, nlohmann::json parameters = nlohmann::json::object());
    void Deliver(std::function<void()> action, int frames = 1);
    void Warn(std::string_view text) const;

private:
    DeliveryQueue& _deliveries;
    std::string _service;
    std::vector<SdkCall> _calls;
};

}  // namespace quill::sdk
