#pragma once

#include "platform/anim/state_behaviour.h"

// What the info boxes' "OnOpen" and "OnClose" clips animate: the box's scale follows the state's
// normalized time, growing from 0 to 1 as it opens and shrinking from 1 to 0 as it closes; so does
// the alpha of its canvas group, where it has one, so a closed box leaves no trace.
class InfoBoxClip : public quill::anim::StateBehaviour {
public:
    void OnStateEnter(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int) override;
    void OnStateUpdate(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int) override;

protected:
    explicit InfoBoxClip(bool opens) : _opens(opens) {}

private:
    void Write(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info) const;
    bool _opens;
};

class InfoBoxOpenClip final : public InfoBoxClip {
    QUILL_BEHAVIOUR(InfoBoxOpenClip)
public:
    InfoBoxOpenClip() : InfoBoxClip(true) {}
};

class InfoBoxCloseClip final : public InfoBoxClip {
    QUILL_BEHAVIOUR(InfoBoxCloseClip)
public:
    InfoBoxCloseClip() : InfoBoxClip(false) {}
};
