#pragma once

#include <string>
#include <vector>

#include "lobby/widgets/ui_element_counting_text.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

namespace Quillamor::Events {

// A casino's theme jackpot on its lobby tile (and in the room choice): it follows the all-room
// theme-jackpot store from `Init` until it is cleaned up, disabled or destroyed, and hides the
// amount while the store lists nothing for the casino.
class EventUILobbySlotMachineJackpotText : public quill::engine::Component {
    QUILL_COMPONENT(EventUILobbySlotMachineJackpotText)
public:
    quill::engine::Ref<UIElement_CountingText> _jackpotTxt;

    void Init(const std::string& casinoId);
    void CleanUp();
    // The store's lists: casino ids and amounts of equal length.
    void UpdateJackpotTxt(std::vector<std::string> casinoIds, std::vector<std::string> jackpots);

    const std::string& CachedCasinoId() const { return _cachedCasinoId; }
    bool IsAddedListener() const { return _isAddedListener; }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnDisable() override { CleanUp(); }
    void OnDestroy() override { CleanUp(); }

private:
    void ShowAmount(bool shown);

    std::string _cachedCasinoId;
    bool _isAddedListener = false;
};

}  // namespace Quillamor::Events
