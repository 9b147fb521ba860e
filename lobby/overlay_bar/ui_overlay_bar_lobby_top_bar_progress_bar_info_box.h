#pragma once

#include "platform/anim/animator.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "server/records/player_data.h"
#include "server/ties/player_progress_bar.h"

// The box that opens under a bar of the lobby top bar to tell more about it (the level's
// experience and reward, the VIP points). Its animator plays "OnOpen" and "OnClose"; a state that
// already plays is not started again. The player store fills it from the player record like the
// bar it belongs to.
class UIOverlayBar_LobbyTopBar_ProgressBarInfoBox : public Quillamor::Mgrs::PlayerProgressBar {
    QUILL_COMPONENT(UIOverlayBar_LobbyTopBar_ProgressBarInfoBox)
public:
    static constexpr const char* ANIM_STATE_ONOPEN = "OnOpen";
    static constexpr const char* ANIM_STATE_ONCLOSE = "OnClose";

    quill::engine::Ref<quill::anim::Animator> _infoBoxAnimator;
    bool _isOpen = false;

    void OnOpenInfoBox();
    void OnCloseInfoBox();
    // The bar's button: closes an open box, opens a closed one.
    void OperateAfterButtonAction();
    // Fills the box from the player record; the plain box shows nothing of it.
    void Init(const PlayerData& playerInfo) override;
    virtual void reset() {}

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    // Whether `state` is the animator's current state on layer 0.
    bool IsCurrent(const char* state) const;
    void Play(const char* state) const;
};
