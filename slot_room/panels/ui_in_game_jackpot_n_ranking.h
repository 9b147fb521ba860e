#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/framework/data_node.h"
#include "core/ties/view_contracts.h"
#include "core/ui/view_records.h"
#include "platform/anim/animator.h"
#include "platform/data/decimal.h"
#include "platform/engine/handles.h"
#include "platform/engine/template.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "server/records/room_tournament_reply.h"
#include "slot_room/panels/in_game_panel_state.h"
#include "slot_room/panels/tournament_timer.h"
#include "slot_room/panels/ui_in_game_jackpot_n_ranking_ranking_slot.h"

namespace Quillamor::UIs {

// The room tournament's side panel: the stage (waiting, running, just ended) with its countdown,
// the number of players, the pot counting up, the top rows of the ranking moving as ranks change,
// the player's mark along the whole field and the reward layers. Fed by the room's tournament
// store while it is enabled.
class UIInGameJackpotNRanking : public InGamePanelView<Quillamor::Data::UIs::DataUIInGameJackpotNRanking> {
    QUILL_COMPONENT(UIInGameJackpotNRanking)
public:
    using Reply = Quillamor::API::RoomTournamentReply::ResponseData;
    using Slot = UIInGameJackpotNRanking_RankingSlot;
    enum class RankingSystemStage : int32_t { None = 0, Started = 1, JustEnd = 2, WaitingStart = 3 };

    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kRowHeight = 120;
    static constexpr float kMarkTop = 630;
    static constexpr double kWaitAfterRewardSeconds = 180;

    quill::engine::Ref<quill::anim::Animator> _animator;
    quill::engine::Ref<quill::ui::Text> _totalPlayerNumTxt;
    quill::engine::Ref<quill::ui::Text> _remainingTimeTxt;
    quill::engine::Ref<quill::ui::Text> _jackPotTxt;
    quill::engine::ObjectRef _floatingRankingMarkTran;
    std::map<std::string, quill::engine::Ref<Slot>> _rankingDict;  // player id -> row
    std::shared_ptr<quill::ui::Sprite> _oddIndexRankingSlotBg;
    std::shared_ptr<quill::ui::Sprite> _evenIndexRankingSlotBg;
    std::shared_ptr<quill::ui::Sprite> _playerIndexRankingSlotBg;
    uint64_t _curJackPotAmt = 0;
    uint64_t _targetJackPotAmt = 0;
    float _setTargetJackPotTime = 0;
    UIInGameJackpotNRanking_State _state = UIInGameJackpotNRanking_State::OnOpen;
    RankingSystemStage systemStage = RankingSystemStage::None;
    quill::engine::ObjectRef _contentPanel;
    std::shared_ptr<quill::engine::Template> rankingPrefab;
    quill::engine::ObjectRef rankingListLayer;
    quill::engine::ObjectRef waitingStartLayer;
    quill::engine::Ref<quill::ui::Text> _waitingStartTimerTxt;
    quill::engine::ObjectRef rewardCreator;
    int32_t displayCount = 5;
    int32_t currentFirstRanking = -1;
    int32_t oldFirstRanking = -1;
    quill::engine::Ref<quill::ui::CanvasScaler> canvasScaler;
    quill::engine::ObjectRef getRewardObj;
    std::shared_ptr<Reply> currentData;
    std::shared_ptr<Reply> oldData;
    quill::engine::Ref<quill::ui::Image> openBtnImage;
    std::shared_ptr<quill::ui::Sprite> sprite_timeLeft;
    std::shared_ptr<quill::ui::Sprite> sprite_nextTour;
    std::shared_ptr<quill::ui::Sprite> sprite_tourEnd;
    quill::engine::ObjectRef infoLayer_inGame;
    quill::engine::ObjectRef infoLayer_rewardStage_haveReward;
    quill::engine::ObjectRef infoLayer_rewardStage_goodLuck;
    quill::engine::Ref<quill::ui::Text> rewardAmount;
    quill::engine::Ref<TournamentTimer> currentTimer;

    void OnEnter(std::shared_ptr<Quillamor::Data::DataNode> entered) override { UIView::OnEnter(std::move(entered)); }
    using InGamePanelView::OnEnter;

    // The tournament store's progress observer; a null record is ignored.
    void UpdateTournament(std::shared_ptr<Quillamor::Data::DataNode> data);
    // The store's reward observer: opens the panel and the reward popup.
    void getReward(int32_t rank, quill::data::Decimal amount);
    void updatePlayerData();
    void moveRankObj(Slot* slot, int32_t step1Index, int32_t finalIndex, bool isMoveUp);
    void scaleInRankObj(Slot* slot);
    void PlayOnOpenAnimation();
    void PlayOnCloseAnimation() override;
    UIInGameJackpotNRanking_State PlayAnimation();
    void playGetrewardAnimation();

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ScaleContent();
    void EnterStarted(int64_t sys, int64_t end);
    void EnterJustEnd(int64_t sys, int64_t rewardEnd);
    void EnterWaitingStart();
    void OnTournamentTimeUp();
    void OnRewardPeriodTimeUp();
    void ShowInfoLayers(bool inGame, bool haveReward, bool goodLuck);
    void ShowRewardLayerFor(int32_t rank);
    void ReplaceTimer(double seconds, TournamentTimer::OnTimeupDelegate onTimeUp);
    void StopCurrentTimer();
    void ClearRows();
    Slot* NewRow(const Quillamor::API::RoomTournamentReply::RankList& row, const std::shared_ptr<quill::ui::Sprite>& background);
    void PlaceNewRow(Slot* slot, int32_t index);
    void ShrinkAway(Slot* slot);
    void ForgetRow(Slot* slot);
    void PlaceMark(int32_t totalPlayers, int32_t rank);
    int32_t PlayerRank(const Reply& reply) const;
    quill::engine::Vec3 SlotPosition(int32_t index) const;
    void ShowJackpot();
};

}  // namespace Quillamor::UIs
