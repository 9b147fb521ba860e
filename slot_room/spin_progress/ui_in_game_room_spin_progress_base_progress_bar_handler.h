#pragma once

#include <memory>
#include <vector>

#include "core/framework/data_node.h"
#include "core/ties/view_contracts.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/engine/template.h"
#include "server/records/player_data.h"
#include "server/ties/spin_progress_wheel_source.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_base_feature_handler.h"

namespace Quillamor::UIs {

// The root of a theme's spin-progress bar: redraws its feature handlers from each player record
// and, once the bar is full, plays the full-bar effects, redeems the bar's gift with the server
// and opens the wheel it awards. One full-bar run per full bar: once started, later records at 100
// only redraw, until a record below 100 (or the player giving the request up) arms it again.
class UIInGameRoomSpinProgress_BaseProgressBarHandler : public SpinProgressBarView, public Quillamor::API::ISpinProgressWheelSource {
    QUILL_COMPONENT(UIInGameRoomSpinProgress_BaseProgressBarHandler)
public:
    static constexpr float kFullProgress = 100;
    static constexpr float kFullFxSeconds = 10;

    std::vector<quill::engine::Ref<UIInGameRoomSpinProgressBar_BaseFeatureHandler>> _progressbarFeatureHandler;
    quill::engine::Ref<Quillamor::Effects::ResourceCollectorBase> resCollector;
    std::vector<std::shared_ptr<quill::engine::Template>> progressBarFullFxList;
    quill::engine::ObjectRef fullFxPos;

    virtual void Init(std::shared_ptr<PlayerData> player);
    quill::engine::Routine playCompleteAnimation();
    // The redeem's success: `data` is the awarded wheel (`RouletteList`).
    void createWheel(std::shared_ptr<Quillamor::Data::DataNode> data);

    Quillamor::Effects::ResourceCollectorBase* ResCollector() const override { return resCollector.Get(); }
    // The wheel with the room theme's rings and the centre picture of its VIP level.
    std::shared_ptr<Quillamor::Data::DataNode> ProgressBarWheelRecord(
        std::shared_ptr<Quillamor::API::PlayerInboxReply::RouletteList> wheel) override;

    bool IsFullBarRunStarted() const { return _isFullBarRunStarted; }
    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void PlayFullFx();
    void RedeemGift();
    void RearmFullBarRun() { _isFullBarRunStarted = false; }

    bool _isFullBarRunStarted = false;
};

}  // namespace Quillamor::UIs
