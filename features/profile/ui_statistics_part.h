#pragma once

#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"

class Statistics;

namespace Quillamor::UIs {

// The texts of a player's statistics, as the profile and the friend detail show them.
struct UIStatisticsPart {
    quill::engine::Ref<quill::ui::Text> _fdCountTxt;
    quill::engine::Ref<quill::ui::Text> _totalSpinTxt;
    quill::engine::Ref<quill::ui::Text> _spinsWonTxt;
    quill::engine::Ref<quill::ui::Text> _totalGainedTxt;
    quill::engine::Ref<quill::ui::Text> _biggestWinTxt;
    quill::engine::Ref<quill::ui::Text> _totalBonusTxt;
    quill::engine::Ref<quill::ui::Text> _topWeeklyRankTxt;
    quill::engine::Ref<quill::ui::Text> _topFriendsRankTxt;

    // The counts as decimals in "N0" (0 where a text is not a number); the friend count and both
    // top ranks are not reported by the server and show 0.
    void Show(const Statistics& statistics) const;
    // The texts' fields under their own names.
    void Fields(quill::engine::FieldVisitor& v);
};

}  // namespace Quillamor::UIs
