#pragma once

#include <memory>
#include <string>

#include "core/framework/callbacks.h"
#include "platform/engine/component.h"
#include "server/records/player_ranking_reply.h"
#include "server/state/countdown_anchor.h"

namespace Quillamor::Mgrs {

// The rankings shown in the ranking popup, and the countdown to the end of the ranking week on
// the universal clock, told to the popup every frame.
class PlayerMgr_PlayerRankingHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerRankingHandler)
public:
    // The anchor with the default text of each of its dates.
    struct CountDownConfig : CountdownAnchor {
        std::string _curDTStr;
        std::string _serverDTStr;
        std::string _serverEndDTStr;
    };
    using Observer = quill::engine::Callback<std::string, bool>;

    std::shared_ptr<Quillamor::API::PlayerRankingReply::ResponseData> _playerRankingInfo;
    bool _isInitialized = false;
    CountDownConfig _countDownConfig;
    CBWithStringNBool _countDownCB;

    // Keeps the reply itself (no copy) and anchors its countdown; a later reply replaces both.
    void InitPlayerRankingInfo(std::shared_ptr<Quillamor::API::PlayerRankingReply::ResponseData> reply);
    void AddCountDownCB(const Observer& observer) { _countDownCB += observer; }
    void RemoveCountDownCB(const Observer& observer) { _countDownCB -= observer; }

protected:
    // (countdown text, true) while the week runs, else (empty text, false), every frame.
    void Update() override;
};

}  // namespace Quillamor::Mgrs
