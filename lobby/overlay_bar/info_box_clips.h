#pragma once

#include "platform/anim/played_share_behaviour.h"

// What the info boxes' "OnOpen" and "OnClose" clips animate: the box's scale follows the state's
// normalized time, growing from 0 to 1 as it opens and shrinking from 1 to 0 as it closes; so does
// the alpha of its canvas group, where it has one, so a closed box leaves no trace.
class InfoBoxClip : public quill::anim::PlayedShareBehaviour {
protected:
    explicit InfoBoxClip(bool opens) : _opens(opens) {}
    void Show(quill::anim::Animator& animator, float played) const override;

private:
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
