#pragma once

#include "lobby/screen/event_ui_lobby_ad_short_cut_btn.h"
#include "platform/anim/animator.h"
#include "platform/engine/handles.h"
#include "server/ties/lobby_ad_banner.h"

namespace Quillamor::UIs {

// The lobby's banner carousel: the promotions with a banner picture, shown in two slots. With two
// or more it moves on every `_timeToShowNextAD` seconds (the first move on the first frame): the
// top slot plays "OnShow" with the new banner, and when that hands over to its resting state the
// bottom slot takes it too. A click opens the promotion the clicked slot shows; further clicks
// wait until that popup closes.
class UILobbyAdBannerHandler final : public LobbyAdBanner {
    QUILL_COMPONENT(UILobbyAdBannerHandler)
public:
    static constexpr const char* kShowState = "OnShow";
    static constexpr const char* kShowToRest = "OnShow -> OnEnter";

    quill::engine::Ref<Quillamor::Events::EventUILobbyADShortCutBtn> _bottomADBanner;
    quill::engine::Ref<Quillamor::Events::EventUILobbyADShortCutBtn> _topADBanner;
    quill::engine::Ref<quill::anim::Animator> _topADBannerAnimator;
    bool canClickBanner = true;
    int _lastADIndex = 0;
    int _curADIndex = -1;  // nothing shown yet
    float _timeToShowNextAD = 5;
    float _tmpTimeToShowNextAD = 0;
    bool canReset = false;  // the bottom slot still has to take the current banner
    Promotions dataList;
    int openedIndex = -1;

    // Keeps the promotions with a banner flag and a banner picture, in list order.
    void Init(const Promotions& promotions) override;
    void ShowNextAD(int forceADIndex, bool isCallByButton);
    void SetCurrentShortCutBtn(bool withAnimation);
    void onBannerClicked(Quillamor::Events::EventGameButton* sender);
    void popupClosed();

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    int Count() const { return static_cast<int>(dataList.size()); }
    void ListenTo(Quillamor::Events::EventUILobbyADShortCutBtn* slot);
    void SetUp(const quill::engine::Ref<Quillamor::Events::EventUILobbyADShortCutBtn>& slot, int index);
    void BottomTakesCurrent();
};

}  // namespace Quillamor::UIs
