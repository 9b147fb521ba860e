#pragma once

#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "server/records/player_msg_notice_reply.h"

// A notice box of the overlay bar's notice bar: it fades in while sliding in by its own width,
// holds, then fades while sliding back out; once out it tells its callback and is destroyed.
// Each kind of box fills its labels from the message in `Init`.
class UIOverlayBar_NoticeBar_BaseMsgPrefab : public quill::engine::Component {
public:
    using MessageInfo = Quillamor::API::PlayerMsgNoticeReply::MessageInfo;
    using OnLeft = quill::engine::Callback<UIOverlayBar_NoticeBar_BaseMsgPrefab*>;

    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kRestackSeconds = 0.5f;

    float holdOnSecond = 5;  // shown in full after the slide-in
    bool isClosing = false;  // from the start of the slide-out

    // Shows the box and starts its slide in, hold and slide out; `callback` runs once it is out.
    void ShowMessage(OnLeft callback);
    virtual void Init(const MessageInfo& message);
    // Moves the box to local y `y` (the notice bar closing a gap), replacing an earlier such move.
    void MoveToRow(float y);
    // The alpha of every image and label in the tree of `root`, at once (`duration` 0) or as a fade.
    static void setImagesAlpha(quill::engine::GameObject& root, float alpha, float duration, quill::tween::Ease ease);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    virtual quill::engine::Routine _showMessage(OnLeft callback);

private:
    void Left(OnLeft callback);

    quill::tween::Tween _rowMove;
};
