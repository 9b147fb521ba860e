#include "platform/sdk/delivery_queue.h"

#include <algorithm>

namespace quill::sdk {

void DeliveryQueue::Post(const void* owner, std::function<void()> action, int frames) {
    _entries.push_back({_clock.frameCount + std::max(frames, 1), owner, std::move(action)});
}

void DeliveryQueue::DropAll(const void* owner) {
    auto ofOwner = [owner](const Entry& e) { return e.owner == owner; };
    std::erase_if(_entries, ofOwner);
    // An owner that goes away inside a delivery takes the rest of this frame's entries too.
    for (Entry& e : _due)
        if (ofOwner(e)) e.action = nullptr;
}

void DeliveryQueue::StepFrame(const engine::FrameClock& clock) {
    // Take the due entries out first: an action may post more (for a later frame) or drop some.
    auto split = std::stable_partition(_entries.begin(), _entries.end(),
                                       [&](const Entry& e) { return e.dueFrame > clock.frameCount; });
    std::vector<Entry> due(std::make_move_iterator(split), std::make_move_iterator(_entries.end()));
    _entries.erase(split, _entries.end());
    _due = std::move(due);
    for (size_t i = 0; i < _due.size(); ++i) {
        auto action = std::move(_due[i].action);
        if (action) action();
    }
    _due.clear();
}

}  // namespace quill::sdk
