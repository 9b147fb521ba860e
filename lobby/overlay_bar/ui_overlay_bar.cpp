#include "lobby/overlay_bar/ui_overlay_bar.h"

#include "platform/engine/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/rect_transform.h"

namespace {

quill::ui::RectTransform* RectOf(quill::engine::Component* bar) {
    return bar != nullptr ? bar->gameObject()->GetComponent<quill::ui::RectTransform>() : nullptr;
}

void Show(quill::engine::Component* bar, bool shown) {
    if (bar != nullptr) bar->gameObject()->SetActive(shown);
}

}  // namespace

void UIOverlayBar::SwitchBottomBar(bool isLobby) {
    Show(_lobbyBottomBar.Get(), isLobby);
    Show(_inGameBottomBar.Get(), !isLobby);
    if (isLobby) {
        if (UIOverlayBar_LobbyBottomBar* bar = _lobbyBottomBar.Get()) bar->Init();
        return;
    }
    _topBarMove.Kill();
    Place(_lobbyTopBar.Get(), 0);
    if (UIOverlayBar_InGameBottomBar* bar = _inGameBottomBar.Get()) bar->Init();
}

void UIOverlayBar::playEntry() {
    StopMoves();
    _bottomBarMove = Move(_lobbyBottomBar.Get(), 0, kEntrySeconds).SetDelay(kEntryDelaySeconds).SetEase(quill::tween::Ease::OutCubic);
    _topBarMove = Move(_lobbyTopBar.Get(), 0, kEntrySeconds).SetDelay(kEntryDelaySeconds).SetEase(quill::tween::Ease::OutCubic);
}

void UIOverlayBar::playExit() {
    StopMoves();
    _bottomBarMove = Move(_lobbyBottomBar.Get(), kBottomBarHiddenY, kExitSeconds).SetEase(quill::tween::Ease::InCubic);
    _topBarMove = Move(_lobbyTopBar.Get(), kTopBarHiddenY, kExitSeconds).SetEase(quill::tween::Ease::InCubic);
}

void UIOverlayBar::reset() {
    StopMoves();
    Place(_lobbyBottomBar.Get(), kBottomBarHiddenY);
    Place(_lobbyTopBar.Get(), kTopBarHiddenY);
}

void UIOverlayBar::StopMoves() {
    _topBarMove.Kill();
    _bottomBarMove.Kill();
}

void UIOverlayBar::Place(quill::engine::Component* bar, float y) {
    if (quill::ui::RectTransform* rect = RectOf(bar)) rect->anchoredPosition = {0, y};
}

quill::tween::Tween UIOverlayBar::Move(quill::engine::Component* bar, float y, float seconds) {
    quill::ui::RectTransform* rect = RectOf(bar);
    return rect != nullptr ? quill::tween::AnchorPosY(rect, y, seconds) : quill::tween::Tween();
}

void UIOverlayBar::Fields(quill::engine::FieldVisitor& v) {
    v("_slotsBtns", _slotsBtns);
    v("_lobbyTopBar", _lobbyTopBar);
    v("_lobbyBottomBar", _lobbyBottomBar);
    v("_inGameBottomBar", _inGameBottomBar);
    v("_noticeBar", _noticeBar);
}
