#pragma once

#include <memory>

#include "core/ties/view_contracts.h"
#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar_progress_bar_info_box.h"
#include "lobby/widgets/ui_element_base_progress_bar.h"
#include "lobby/widgets/ui_element_counting_text.h"
#include "lobby/widgets/ui_element_player_icon.h"
#include "platform/engine/method_table.h"
#include "platform/engine/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class EventUIOverlayBarPiggyBankNotice;

namespace Quillamor::Events::UIs::UIOverlayBar::TopBar {
class EventUIOverlayBarProfileBtn;
}

// The lobby top bar: coins, name and icon, unread mail, the level and VIP bars with their info
// boxes and the piggy bank's fill. The screen manager refreshes it by name ("Update" + a value of
// `UIOverlayBar_LobbyTopBarFunctionType`); each refresh hands its widget to the player store's
// filler of that name.
class UIOverlayBar_LobbyTopBar : public Quillamor::UIs::LobbyTopBarView {
    QUILL_COMPONENT(UIOverlayBar_LobbyTopBar)
public:
    static constexpr float kIconSide = 140;

    // One bar with its texts and info box.
    struct ProgressBar {
        quill::engine::Ref<quill::ui::Image> _fillAmountImg;
        quill::engine::Ref<UIElement_CountingText> _percentageTxt;
        quill::engine::Ref<UIElement_CountingText> _valueTxt;
        quill::engine::Ref<UIOverlayBar_LobbyTopBar_ProgressBarInfoBox> _infoBox;
        quill::engine::Ref<UIElement_BaseProgressBar> _progressbarUI;
        void Fields(quill::engine::FieldVisitor& v);
    };

    quill::engine::Ref<UIElement_CountingText> _coinTxt;
    quill::engine::Ref<quill::ui::Text> _playerNameTxt;
    quill::engine::ObjectRef iconPos;
    std::shared_ptr<quill::engine::Template> playerIconPrefab;
    quill::engine::Ref<Quillamor::Events::UIs::UIOverlayBar::TopBar::EventUIOverlayBarProfileBtn> btn_profile;
    quill::engine::ObjectRef _infoBoxExp;
    quill::engine::ObjectRef _infoBoxVp;
    ProgressBar _lvProgressBar;
    ProgressBar _vpProgressBar;
    quill::engine::Ref<quill::ui::Image> _piggyBankFillAmountImg;
    quill::engine::ObjectRef _piggyBankFullEffectObj;
    quill::engine::Ref<EventUIOverlayBarPiggyBankNotice> piggyBankNotice;
    quill::engine::Ref<UIElement_CountingText> _inboxNoticeTxt;
    quill::engine::ObjectRef _inboxNoticeContainerObj;
    quill::engine::Ref<UIElement_PlayerIcon> icon;

    void UpdateCoin();
    void UpdatePlayerName();
    // Creates the icon on the first refresh, a tap on it being a tap on the profile button; then
    // shows the player on it.
    void UpdateIcon();
    void UpdateInboxCount();
    void UpdateLvExp();
    void UpdateVIPExp();
    // The fill, the full effect from a fill of 1 on, and (outside the login and the loading) the
    // piggy-bank notice.
    void UpdatePiggyBankProgress();
    void UpdateLvNumber() override;
    // The VIP level shows on the VIP bar's own texts; the refresh changes nothing.
    void UpdateVIPNumber() {}
    void CustomUpdateLvNumber(int lvNum) override;
    // The login's "Reset UI": the level box's bar starts again.
    void resetProgressBarValue() override;

    QUILL_METHODS(UIOverlayBar_LobbyTopBar, Quillamor::UIs::LobbyTopBarView,
                  {"UpdateCoin", quill::engine::MethodTable::Bind(&UIOverlayBar_LobbyTopBar::UpdateCoin)},
                  {"UpdatePlayerName", quill::engine::MethodTable::Bind(&UIOverlayBar_LobbyTopBar::UpdatePlayerName)},
                  {"UpdateIcon", quill::engine::MethodTable::Bind(&UIOverlayBar_LobbyTopBar::UpdateIcon)},
                  {"UpdateInboxCount", quill::engine::MethodTable::Bind(&UIOverlayBar_LobbyTopBar::UpdateInboxCount)},
                  {"UpdateLvExp", quill::engine::MethodTable::Bind(&UIOverlayBar_LobbyTopBar::UpdateLvExp)},
                  {"UpdateVIPExp", quill::engine::MethodTable::Bind(&UIOverlayBar_LobbyTopBar::UpdateVIPExp)},
                  {"UpdatePiggyBankProgress", quill::engine::MethodTable::Bind(&UIOverlayBar_LobbyTopBar::UpdatePiggyBankProgress)},
                  {"UpdateLvNumber", quill::engine::MethodTable::Bind(&UIOverlayBar_LobbyTopBar::UpdateLvNumber)},
                  {"UpdateVIPNumber", quill::engine::MethodTable::Bind(&UIOverlayBar_LobbyTopBar::UpdateVIPNumber)})

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    UIElement_PlayerIcon* CreateIcon();
    void OnIconClicked();
};
