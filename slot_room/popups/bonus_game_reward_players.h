#pragma once

#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/engine/handles.h"
#include "platform/engine/method_table.h"

namespace Quillamor::UIs {

// An animation a pick button plays when tapped, in place of its pickup frames; the button applies
// its pick when the player reports the end.
class BonusGameBasicRewardPlayer : public quill::engine::Component {
public:
    using OnAnimationEndedDelegate = quill::engine::Callback<BonusGameBasicRewardPlayer*>;

    OnAnimationEndedDelegate onAnimationEnded;

    virtual void play() = 0;

protected:
    void RaiseAnimationEnded();
};

// Moves its object by the local position of `targetPos` (relative, 0.5 s, linear), then reports
// the end; without a target it reports at once.
class BonusGameMoveToRewardPlayer : public BonusGameBasicRewardPlayer {
    QUILL_COMPONENT(BonusGameMoveToRewardPlayer)
public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kDefaultTargetX = -157.0f;

    quill::engine::ObjectRef targetPos;

    void play() override;
    // Set-up for the template's author: a child "Target Pos" at (-157, 0, 0) becomes the target.
    void createTergetPos();

    void Fields(quill::engine::FieldVisitor& v) override { v("targetPos", targetPos); }
};

}  // namespace Quillamor::UIs
