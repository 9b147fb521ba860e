#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"
#include "server/state/game_mgr_special_promotion_handler.h"

// The top bar's buy button: the special-sale button with the sale's countdown while a sale runs,
// the normal one otherwise (and no countdown). It observes the special-sale store while enabled.
class UIOverlayBar_LobbyTopBar_BuyBtnHandler : public quill::engine::Component {
    QUILL_COMPONENT(UIOverlayBar_LobbyTopBar_BuyBtnHandler)
public:
    using SpecialPromotionStatus = Quillamor::Mgrs::GameMgr_SpecialPromotionHandler::SpecialPromotionStatus;

    quill::engine::ObjectRef _noramlBuyBtnObj;
    quill::engine::ObjectRef _specailBuyBtnObj;
    quill::engine::Ref<quill::ui::Text> _countDownText;
    bool _isAddedCB = false;

    void UpdateBuyBtnStatus(SpecialPromotionStatus status);
    void UpdateCountDownText(std::string text, bool isInProgress);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Observes the store once, when the scene has it, and shows the status it already holds: the store tells the status
    // only when it changes, so a sale that began before the button showed would otherwise never
    // reach it.
    void AddObservers();
    Quillamor::Mgrs::GameMgr_SpecialPromotionHandler::StatusObserver StatusObserver();
    Quillamor::Mgrs::GameMgr_SpecialPromotionHandler::TextObserver CountDownObserver();
};
