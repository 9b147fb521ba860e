#pragma once

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

// The bubble next to the piggy bank's fill: it pops up when the fill passes a new step at or
// above the lowest fill that counts, and whenever the bank is full (again every
// `activeAfterFullTimer` seconds of frame time while it stays full); it stays `showTimer`
// seconds and then shrinks away. A tap opens the piggy bank.
class EventUIOverlayBarPiggyBankNotice final : public quill::engine::Component {
    QUILL_COMPONENT(EventUIOverlayBarPiggyBankNotice)
public:
    float showTimer = 10;
    float activateProgress = 0.5f;
    float eachProgress = 0.1f;
    float activeAfterFullTimer = 600;
    quill::engine::Ref<quill::ui::Image> fullImage;
    // The bubble: its object is the one shown and hidden (the notice's own object stays active,
    // so the full-repeat timer keeps counting while the bubble is hidden) and carries the button
    // that opens the piggy bank.
    quill::engine::Ref<quill::ui::Image> background;
    float lastProgress = 0;
    float curProgress = 0;
    float afterFullTimer = -1;  // seconds counted while full; -1 while not counting
    quill::engine::RoutineHandle afterFullCoroutine;
    bool isOpenning = false;

    // The top bar's fill fraction on each refresh.
    void showNotice(float progress);
    void openPiggyBank(quill::ui::Button* sender);
    void closeNotice();

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    quill::engine::Routine showNoticeCoroutine();
    quill::engine::Routine runAfterFullTimerCoroutine();
    void PlayShowTweens();
    void ShowFullImage();
    void OnClosed();
    void OnButtonClicked();
    void ResetFullImage();
    void SetBubbleShown(bool shown);
    quill::ui::Button* BubbleButton() const;

    quill::engine::RoutineHandle _showRoutine;
};
