#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "server/records/player_ranking_reply.h"

namespace Quillamor::UIs {

class UIPopupRanking;
class UIPopupRanking_WeeklyRankTab_RankPrefab;

// One tab of the ranking popup; it builds its rows from the rankings each time it is shown.
class UIPopupRanking_BaseTab : public quill::engine::Component {
public:
    using Reply = Quillamor::API::PlayerRankingReply::ResponseData;
    using RankInfo = Quillamor::API::PlayerRankingReply::RankInfo;

    // Rows shown: four ranked rows and the player's own.
    static constexpr size_t NUM_OF_RANKINFO_SHOW = 5;

    quill::engine::Ref<UIPopupRanking_WeeklyRankTab_RankPrefab> _rankPrefab;
    quill::engine::ObjectRef _rankPrefabParent;
    std::vector<quill::engine::ObjectRef> _rankInstancePools;

    // `rankings` may be null (no rankings yet): the rows are then empty.
    virtual void Init(std::shared_ptr<Reply> rankings, UIPopupRanking* popup) {
        (void)rankings;
        (void)popup;
    }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    // The rows again: the first ranked entries of `ranked`, rows with hidden content where it has
    // fewer, then the player's own row. The rows share `rankings`, which holds both.
    void ShowRows(const std::shared_ptr<Reply>& rankings, std::vector<RankInfo> Reply::*ranked, RankInfo Reply::*own);

private:
    void ClearRows();
    void AddRow(std::shared_ptr<RankInfo> entry, bool isOwn);
};

}  // namespace Quillamor::UIs
