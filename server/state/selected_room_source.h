#pragma once

#include <optional>
#include <string>

#include "core/ties/selected_room_source.h"
#include "platform/engine/component.h"

namespace Quillamor::Mgrs {

// The chosen casino and room as the in-room panels ask for them, on the game store's object: the
// selection of `GameMgr_AllCasinoNRoomHandler` and the theme-jackpot list of
// `GameMgr_AllRoomThemeJackpotHandler`. It provides the view handler's ISelectedRoomSource.
class SelectedRoomSource : public quill::engine::Component, public Quillamor::UIs::ISelectedRoomSource {
    QUILL_COMPONENT(SelectedRoomSource)
public:
    std::optional<Quillamor::UIs::SelectedRoom> FindSelectedRoom() const override;
    bool HasThemeJackpot(const std::string& casinoId) override;

protected:
    void Awake() override;
};

}  // namespace Quillamor::Mgrs
