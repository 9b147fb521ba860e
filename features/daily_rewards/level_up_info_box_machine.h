#pragma once

#include "platform/anim/played_share_behaviour.h"

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// What the info box's clips animate: the box grows from nothing as it enters ("OnEnter",
// "OnEnterWithUnlock") and shrinks away as it closes ("OnClose"), following the state's played
// share.
class LevelUpInfoBoxClip : public quill::anim::PlayedShareBehaviour {
protected:
    explicit LevelUpInfoBoxClip(bool enters) : _enters(enters) {}
    void Show(quill::anim::Animator& animator, float played) const override;

private:
    bool _enters;
};

class LevelUpInfoBoxEnterClip final : public LevelUpInfoBoxClip {
    QUILL_BEHAVIOUR(LevelUpInfoBoxEnterClip)
public:
    LevelUpInfoBoxEnterClip() : LevelUpInfoBoxClip(true) {}
};

class LevelUpInfoBoxCloseClip final : public LevelUpInfoBoxClip {
    QUILL_BEHAVIOUR(LevelUpInfoBoxCloseClip)
public:
    LevelUpInfoBoxCloseClip() : LevelUpInfoBoxClip(false) {}
};

// Registers the clips and the info box's machine "LevelUpInfoBox" in the world, once.
void AddLevelUpInfoBoxMachine(quill::engine::World& world);

}  // namespace Quillamor::UIs
