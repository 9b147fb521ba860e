#pragma once

#include "platform/anim/played_share_behaviour.h"
#include "platform/engine/component.h"
#include "platform/engine/math_types.h"

namespace Quillamor::UIs {

// Where a side panel's content stands open and closed (its anchored position).
class InGamePanelSlideRange : public quill::engine::Component {
    QUILL_COMPONENT(InGamePanelSlideRange)
public:
    quill::engine::Vec2 openPos;
    quill::engine::Vec2 closedPos;

    void Fields(quill::engine::FieldVisitor& v) override {
        v("openPos", openPos);
        v("closedPos", closedPos);
    }
};

// What the panels' "OnOpen" and "OnClose" states show: the content sliding between the range's
// two positions over the state's pass.
class InGamePanelSlide : public quill::anim::PlayedShareBehaviour {
    QUILL_BEHAVIOUR(InGamePanelSlide)
public:
    void OnStateEnter(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int layer) override;

protected:
    void Show(quill::anim::Animator& animator, float played) const override;

private:
    bool _opening = true;
};

}  // namespace Quillamor::UIs
