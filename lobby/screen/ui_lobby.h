#pragma once

#include <memory>

#include "core/ui/ui_view.h"
#include "lobby/screen/ui_lobby_ad_banner_handler.h"
#include "lobby/screen/ui_lobby_scroll_view.h"
#include "lobby/screen/ui_lobby_slot_machine_generator.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace Quillamor::UIs {

// The lobby: the wallpaper, the rows of casino tiles built afresh on every entry, the banner
// carousel, the realtime channel in lobby mode and, 4 s after entry, the start-up popups:
// promotion "1", the daily-login reward, then the promotion scheduler's next one.
class UILobby : public UIView {
    QUILL_COMPONENT(UILobby)
public:
    static constexpr float kStartUpPopupDelay = 4.0f;
    static constexpr float kContentFadeInDelay = 1.0f;
    static constexpr float kContentFadeInTime = 1.5f;
    static constexpr float kContentFadeOutTime = 0.5f;

    quill::engine::Ref<UILobbySlotMachineGenerator> _favoritiesSlotMachineGenerator;  // never built
    quill::engine::Ref<UILobbySlotMachineGenerator> _normalGameSlotMachineGenerator;
    quill::engine::Ref<UILobbySlotMachineGenerator> _basicGameSlotMachineGenerator;
    quill::engine::Ref<quill::ui::Image> _imgBg;
    quill::engine::Ref<quill::ui::CanvasGroup> content;
    quill::engine::Ref<UILobbyScrollView> _scrollView;
    quill::engine::Ref<UILobbyAdBannerHandler> _adBannerHandler;  // handed to the promotion manager on entry

    void OnEnter(std::shared_ptr<Quillamor::Data::DataNode> entered) override;
    void Exit() override;

    void checkDailyLogin();
    void startPromotion();

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::engine::Routine StartUpRoutine();
    void SetWallpaper();
    void FadeContent(float alpha, float duration, float delay, quill::tween::Ease ease);
    void BuildRows();
    void BaseExit() { UIView::Exit(); }

    quill::tween::Tween _contentFade;
    quill::engine::RoutineHandle _startUp;
};

}  // namespace Quillamor::UIs
