/*
 * Turns the tournament's rank text into a number.
 */
#include "slot_room/popups/data_ui_popup_tournament_reward.h"

#include "platform/data/try_parse.h"

namespace Quillamor::Data::UIPopups {

int32_t DataUIPopupTournamentReward::Ranking() const {
    // The parse result is not checked: text such as "abc" simply gives 0.
    int32_t ranking = 0;
    quill::data::TryParse(rank, ranking);
    return ranking;
}

}  // namespace Quillamor::Data::UIPopups
