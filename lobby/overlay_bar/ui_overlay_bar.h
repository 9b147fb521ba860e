#pragma once

#include <vector>

#include "core/ties/view_contracts.h"
#include "lobby/overlay_bar/ui_overlay_bar_in_game_bottom_bar.h"
#include "lobby/overlay_bar/ui_overlay_bar_lobby_bottom_bar.h"
#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar.h"
#include "lobby/overlay_bar/ui_overlay_bar_notice_bar.h"
#include "platform/engine/handles.h"
#include "platform/tween/tween.h"

// The screen layer above the lobby and the rooms: the lobby top and bottom bars, which slide in
// when the lobby opens and out when it closes, and the in-room bottom bar, which takes the lobby
// bottom bar's place in a room, and the notice bar's boxes at the side. The bars fill their parent and sit at its pivot, so their anchored
// position is their local position.
class UIOverlayBar : public Quillamor::UIs::OverlayBarView {
    QUILL_COMPONENT(UIOverlayBar)
public:
    static constexpr float kTopBarHiddenY = 250;
    static constexpr float kBottomBarHiddenY = -350;
    static constexpr float kEntryDelaySeconds = 1;
    static constexpr float kEntrySeconds = 2;
    static constexpr float kExitSeconds = 1;

    std::vector<quill::engine::ObjectRef> _slotsBtns;
    quill::engine::Ref<UIOverlayBar_LobbyTopBar> _lobbyTopBar;
    quill::engine::Ref<UIOverlayBar_LobbyBottomBar> _lobbyBottomBar;
    quill::engine::Ref<UIOverlayBar_InGameBottomBar> _inGameBottomBar;
    quill::engine::Ref<UIOverlayBar_NoticeBar> _noticeBar;

    Quillamor::UIs::LobbyTopBarView* LobbyTopBar() const override { return _lobbyTopBar.Get(); }
    Quillamor::UIs::UIView* LobbyBottomBar() const override { return _lobbyBottomBar.Get(); }
    Quillamor::UIs::InGameBottomBarView* InGameBottomBar() const override { return _inGameBottomBar.Get(); }
    UIOverlayBar_NoticeBar* NoticeBar() const { return _noticeBar.Get(); }

    // The lobby shows its bottom bar, a room its own, with the top bar in place; each refreshed.
    void SwitchBottomBar(bool isLobby) override;
    // Each of the three first stops the bars' running moves, so a later one is never overtaken by
    // an earlier one still under way: the bars slide in after a second, slide out, or jump out.
    void playEntry() override;
    void playExit() override;
    void reset() override;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void StopMoves();
    static void Place(quill::engine::Component* bar, float y);
    static quill::tween::Tween Move(quill::engine::Component* bar, float y, float seconds);

    quill::tween::Tween _topBarMove;
    quill::tween::Tween _bottomBarMove;
};
