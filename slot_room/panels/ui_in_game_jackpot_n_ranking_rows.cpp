#include <string>
#include <vector>

#include "core/debug/game_log.h"
#include "core/popups/plain_text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_engine.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "server/state/parsed_or_zero.h"
#include "slot_room/panels/ui_in_game_jackpot_n_ranking.h"

// The ranking rows: each reply's top rows are matched by player id to the rows shown, which move
// to their new slots; new rows come in from the edge or grow, rows that dropped out shrink away.
namespace Quillamor::UIs {

namespace {

using Quillamor::Mgrs::ParsedOrZero;
using RankList = Quillamor::API::RoomTournamentReply::RankList;

// A row not yet laid out takes its place from its rect, so both are set.
void PlaceRow(quill::engine::GameObject* row, quill::engine::Vec3 position) {
    row->transform().localPosition = position;
    if (auto* rect = row->GetComponent<quill::ui::RectTransform>()) rect->anchoredPosition = {position.x, position.y};
}

}  // namespace

quill::engine::Vec3 UIInGameJackpotNRanking::SlotPosition(int32_t index) const {
    return {0, static_cast<float>(index) * -kRowHeight - 60, 0};
}

void UIInGameJackpotNRanking::updatePlayerData() {
    if (currentData == nullptr) return;
    const Reply& reply = *currentData;
    ShowPlain(_totalPlayerNumTxt, reply.totalPlayer);
    _targetJackPotAmt = ParsedOrZero<uint64_t>(reply.totalJackpot);
    _setTargetJackPotTime = static_cast<float>(world().clock().time);
    const int32_t totalPlayers = ParsedOrZero<int32_t>(reply.totalPlayer);
    std::map<std::string, quill::engine::Ref<Slot>> leftovers = _rankingDict;
    for (int32_t i = 0; i < displayCount; ++i) {
        const RankList* row = i < static_cast<int32_t>(reply.rankList.size()) ? &reply.rankList[static_cast<size_t>(i)] : nullptr;
        std::shared_ptr<quill::ui::Sprite> background = i % 2 == 0 ? _oddIndexRankingSlotBg : _evenIndexRankingSlotBg;
        if (i == 0) {
            oldFirstRanking = currentFirstRanking;
            int32_t firstRank = -1;
            const bool numeric = row != nullptr && quill::data::TryParse(row->rank, firstRank);
            currentFirstRanking = numeric ? firstRank : -1;
            if (!numeric) break;
        }
        if (row == nullptr) continue;
        if (IsSelfRow(*row)) background = _playerIndexRankingSlotBg;
        auto shown = _rankingDict.find(row->playerId);
        if (shown != _rankingDict.end() && shown->second) {
            Slot* slot = shown->second.Get();
            leftovers.erase(row->playerId);
            const int32_t previousRank = slot->RankData() ? ParsedOrZero<int32_t>(slot->RankData()->rank) : 0;
            slot->Init(row, background);
            const int32_t rank = ParsedOrZero<int32_t>(row->rank);
            moveRankObj(slot, rank - oldFirstRanking, rank - currentFirstRanking, rank < previousRank);
        } else {
            PlaceNewRow(NewRow(*row, background), i);
        }
    }
    for (auto& [playerId, slot] : leftovers) {
        _rankingDict.erase(playerId);
        if (slot) ShrinkAway(slot.Get());
    }
    PlaceMark(totalPlayers, PlayerRank(reply));
}

UIInGameJackpotNRanking::Slot* UIInGameJackpotNRanking::NewRow(const RankList& row, const std::shared_ptr<quill::ui::Sprite>& background) {
    if (!rankingPrefab) return nullptr;
    quill::engine::GameObject* made = world().Instantiate(*rankingPrefab, rankingListLayer.Get());
    Slot* slot = made != nullptr ? made->GetComponent<Slot>() : nullptr;
    if (slot == nullptr) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "The ranking row template makes no ranking row");
        if (made != nullptr) world().Destroy(made);
        return nullptr;
    }
    made->transform().localScale = {1, 1, 1};
    PlaceRow(made, {0, 0, 0});
    slot->Init(&row, background);
    _rankingDict[row.playerId] = slot;
    return slot;
}

void UIInGameJackpotNRanking::PlaceNewRow(Slot* slot, int32_t index) {
    if (slot == nullptr) return;
    quill::engine::GameObject* row = slot->gameObject();
    if (index == 0) {
        PlaceRow(row, SlotPosition(-1));
        moveRankObj(slot, oldFirstRanking < -1 ? -100 : -1, 0, false);
    } else if (index == displayCount - 1) {
        PlaceRow(row, SlotPosition(displayCount));
        moveRankObj(slot, oldFirstRanking > displayCount ? -100 : displayCount, index, true);
    } else {
        PlaceRow(row, SlotPosition(index));
        scaleInRankObj(slot);
    }
}

void UIInGameJackpotNRanking::moveRankObj(Slot* slot, int32_t step1Index, int32_t finalIndex, bool isMoveUp) {
    if (slot == nullptr) return;
    quill::engine::GameObject* row = slot->gameObject();
    quill::tween::Engine(world()).Kill(row);
    quill::engine::Ref<Slot> moved = slot;
    if (step1Index == -100) {
        auto* group = row->GetComponent<quill::ui::CanvasGroup>();
        if (group == nullptr) {
            ForgetRow(slot);
            return;
        }
        quill::tween::Fade(group, 0, kMoveSeconds).OnComplete(quill::engine::Callback<>::Bound(this, [this, moved] { ForgetRow(moved.Get()); }));
        return;
    }
    const bool leaves = finalIndex < 0 || finalIndex >= displayCount;
    quill::tween::NewSequence(world())
        .Append(quill::tween::LocalMove(row, SlotPosition(step1Index), kMoveSeconds))
        .Append(quill::tween::LocalMove(row, SlotPosition(finalIndex), kMoveSeconds))
        .SetTarget(quill::engine::ObjectRef(row))
        .OnComplete(quill::engine::Callback<>::Bound(this, [this, moved, leaves] {
            if (leaves) ForgetRow(moved.Get());
        }));
    if (isMoveUp)
        quill::tween::NewSequence(world())
            .Append(quill::tween::Scale(row, 1.2f, kMoveSeconds / 2))
            .Append(quill::tween::Scale(row, 1.0f, kMoveSeconds / 2))
            .SetTarget(quill::engine::ObjectRef(row));
}

void UIInGameJackpotNRanking::scaleInRankObj(Slot* slot) {
    if (slot == nullptr) return;
    quill::engine::GameObject* row = slot->gameObject();
    quill::tween::Engine(world()).Kill(row);
    row->transform().localScale = {0, 0, 0};
    quill::tween::Scale(row, 1.0f, kMoveSeconds);
}

void UIInGameJackpotNRanking::ShrinkAway(Slot* slot) {
    quill::engine::GameObject* row = slot->gameObject();
    quill::tween::Engine(world()).Kill(row);
    quill::engine::ObjectRef gone = row;
    quill::tween::Scale(row, 0.0f, kMoveSeconds).OnComplete(quill::engine::Callback<>::Bound(this, [this, gone] {
        if (gone) world().Destroy(gone.Get());
    }));
}

// A row that left the list: out of the table (unless a newer row of the player took its place)
// and gone.
void UIInGameJackpotNRanking::ForgetRow(Slot* slot) {
    if (slot == nullptr) return;
    for (auto it = _rankingDict.begin(); it != _rankingDict.end(); ++it) {
        if (it->second.Get() == slot) {
            _rankingDict.erase(it);
            break;
        }
    }
    world().Destroy(slot->gameObject());
}

void UIInGameJackpotNRanking::ClearRows() {
    for (auto& [playerId, slot] : _rankingDict)
        if (slot) world().Destroy(slot->gameObject());
    _rankingDict.clear();
}

}  // namespace Quillamor::UIs
