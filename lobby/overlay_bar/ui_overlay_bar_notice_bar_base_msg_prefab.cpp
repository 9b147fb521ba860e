#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_base_msg_prefab.h"

#include "platform/engine/world.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

void UIOverlayBar_NoticeBar_BaseMsgPrefab::Init(const MessageInfo&) {}

void UIOverlayBar_NoticeBar_BaseMsgPrefab::ShowMessage(OnLeft callback) {
    gameObject()->SetActive(true);
    StartRoutine(_showMessage(std::move(callback)));
}

void UIOverlayBar_NoticeBar_BaseMsgPrefab::setImagesAlpha(quill::engine::GameObject& root, float alpha, float duration,
                                                          quill::tween::Ease ease) {
    for (quill::ui::Graphic* graphic : root.GetComponentsInChildren<quill::ui::Graphic>(true)) {
        if (duration <= 0) {
            graphic->SetAlpha(alpha);
        } else {
            quill::tween::Fade(graphic, alpha, duration).SetEase(ease);
        }
    }
}

quill::engine::Routine UIOverlayBar_NoticeBar_BaseMsgPrefab::_showMessage(OnLeft callback) {
    quill::engine::GameObject& box = *gameObject();
    setImagesAlpha(box, 0, 0, quill::tween::Ease::Linear);
    auto* rect = GetComponent<quill::ui::RectTransform>();
    const float x = rect != nullptr ? rect->anchoredPosition.x : 0;
    const float width = rect != nullptr ? rect->rect().width() : 0;
    setImagesAlpha(box, 1, kSlideSeconds, quill::tween::Ease::OutQuint);
    quill::tween::LocalMoveX(&box, x - width, kSlideSeconds).SetEase(quill::tween::Ease::OutQuint);
    co_await quill::engine::WaitForSeconds{holdOnSecond + kSlideSeconds};
    setImagesAlpha(box, 0, kSlideSeconds, quill::tween::Ease::InCubic);
    quill::tween::LocalMoveX(&box, 0, kSlideSeconds)
        .SetEase(quill::tween::Ease::InQuint)
        .OnStart(quill::engine::Callback<>::Bound(this, [this] { isClosing = true; }))
        .OnComplete(quill::engine::Callback<>::Bound(this, [this, callback] { Left(callback); }));
}

void UIOverlayBar_NoticeBar_BaseMsgPrefab::Left(OnLeft callback) {
    if (callback) callback(this);
    world().Destroy(gameObject());
}

void UIOverlayBar_NoticeBar_BaseMsgPrefab::MoveToRow(float y) {
    _rowMove.Kill();
    _rowMove = quill::tween::LocalMoveY(gameObject(), y, kRestackSeconds);
    _rowMove.SetEase(quill::tween::Ease::InQuint);
}

void UIOverlayBar_NoticeBar_BaseMsgPrefab::Fields(quill::engine::FieldVisitor& v) { v("holdOnSecond", holdOnSecond); }
