#pragma once

#include "core/buttons/event_game_button.h"
#include "platform/engine/handles.h"
#include "slot_room/panels/ui_in_game_jackpot_n_ranking.h"
#include "slot_room/panels/ui_in_game_room_theme_jackpot.h"

namespace Quillamor::Events {

// Opens or closes the tournament panel; once it is open the theme-jackpot panel closes.
class Event_UIInGameJackpotNRanking_OpenBtn : public EventGameButton {
    QUILL_COMPONENT(Event_UIInGameJackpotNRanking_OpenBtn)
public:
    quill::engine::Ref<Quillamor::UIs::UIInGameJackpotNRanking> _inGameJackpotNRankingUI;

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

// Opens or closes the theme-jackpot panel; once it is open the tournament panel closes.
class Event_UIInGameRoomThemeJackpot_OpenBtn : public EventGameButton {
    QUILL_COMPONENT(Event_UIInGameRoomThemeJackpot_OpenBtn)
public:
    quill::engine::Ref<Quillamor::UIs::UIInGameRoomThemeJackpot> _inGameRoomThemeJackpotUI;

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

// Shows or hides the theme-jackpot panel's info sheet.
class Event_UIInGameRoomThemeJackpot_showInfoBtn : public EventGameButton {
    QUILL_COMPONENT(Event_UIInGameRoomThemeJackpot_showInfoBtn)
public:
    quill::engine::Ref<Quillamor::UIs::UIInGameRoomThemeJackpot> _inGameRoomThemeJackpotUI;

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Events
