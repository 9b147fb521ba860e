#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/framework/data_node.h"
#include "core/ties/view_contracts.h"
#include "core/ui/overlay_bar_function_types.h"
#include "core/ui/ui_view.h"
#include "core/ui/view_records.h"
#include "core/ui/views/ui_company_logo.h"
#include "core/ui/views/ui_empty.h"
#include "core/ui/views/ui_fading.h"
#include "core/ui/views/ui_loading.h"
#include "platform/engine/handles.h"

namespace Quillamor::Mgrs {

// Switches the one current screen, runs the screen fades, shows and hides the in-room panels and
// refreshes the overlay bars by method name. The screens of other subsystems derive the bases of
// view_contracts.h.
class UIMgr_UIViewHandler final : public quill::engine::Component {
    QUILL_COMPONENT(UIMgr_UIViewHandler)
public:
    enum class UIViewType : int32_t {
        None = 0,
        UICompanyLogo = 1,
        UIMain = 2,
        UILobby = 3,
        UIOverlayBar = 4,
        UIFading = 5,
        UIPopupHolder = 6,
        UIEmpty = 7,
        UILoading = 8,
        UIInGameJackpotNRanking = 9,
    };

    // The screens, set on the scene object.
    struct UIContainer {
        quill::engine::ObjectRef _commonUI;  // a shared part of the scene that nothing here touches
        quill::engine::Ref<Quillamor::UIs::UICompanyLogo> _companyLogoUI;
        quill::engine::Ref<Quillamor::UIs::LoginScreenView> _mainUI;
        quill::engine::Ref<Quillamor::UIs::UIView> _lobbyUI;
        quill::engine::Ref<Quillamor::UIs::OverlayBarView> _overlayBarUI;
        quill::engine::Ref<Quillamor::UIs::UIFading> _fadingUI;
        quill::engine::Ref<Quillamor::UIs::UIEmpty> _emptyUI;
        quill::engine::Ref<Quillamor::UIs::UILoading> _loadingUI;
        quill::engine::Ref<Quillamor::UIs::InGamePanelView<Quillamor::Data::UIs::DataUIInGameJackpotNRanking>> _inGameJackpotNRankingUI;
        quill::engine::Ref<Quillamor::UIs::InGamePanelView<Quillamor::Data::UIs::DataUIInGameRoomThemeJackpot>> _inGameRoomThemeJackpotUI;
        quill::engine::Ref<Quillamor::UIs::InGameRoomSpinProgressView> _inGameRoomSpinProgressUI;
        void Fields(quill::engine::FieldVisitor& v);
    };

    // Values of the in-room bottom bar to reset ("Ignore…") instead of refreshing ("Update…").
    using InGameBottomBarIgnoreDict = std::map<Quillamor::UIs::UIOverlayBar_InGameBottomBarFunctionType, int32_t>;

    UIContainer _uiContainer;
    quill::engine::ObjectRef _inGameJackPotAttachmentPt1;
    quill::engine::ObjectRef _inGameJackPotAttachmentPt2;

    // --- screens
    // Nothing when the type is already current. Entering the lobby shows, resets and plays in the
    // overlay bar; leaving the lobby plays it out.
    void GoToCorrespondingUI(UIViewType uiType, std::shared_ptr<Quillamor::Data::DataNode> data);
    // Exits the current view for another one, then shows and enters `curObj`; a null view leaves
    // the current one shown.
    void SetCurrentView(Quillamor::UIs::UIView* curObj, std::shared_ptr<Quillamor::Data::DataNode> data);
    // The container's view of a type (the login screen and the overlay bar reset first for
    // `UIMain`); null for `None`, `UIPopupHolder` and `UIInGameJackpotNRanking`.
    Quillamor::UIs::UIView* getCorrespondingUI(UIViewType uiType);
    Quillamor::UIs::UIView* currentView() const { return _currViewObj.Get(); }
    UIViewType currentViewType() const { return _currViewType; }

    // --- fades
    void OperateUIFading(std::shared_ptr<Quillamor::Data::UIs::DataUIFading> fadingUIData);

    // --- overlay bars
    void UpdateUIOverlayLobbyTopBarText();
    void UpdateUIOverlayLobbyBottomBarText();
    void UpdateUIOverlayInGameBottomBarText();
    // Only while the in-room bottom bar is active; `ignoreDict` may be null.
    void UpdateUIOverlayInGameBottomBarText(const InGameBottomBarIgnoreDict* ignoreDict);
    // -1 shows the player's level on the lobby top bar; any other value is shown as the level.
    void CustomUpdateUIOverlayLobbyLvText(int customValueInt);
    void EraseUIOverlayInGameBottomBarTotalWinText();
    void LightenButtons();
    void DarkenButtons();
    void SwitchBottomBar(bool isLobby);
    void resetTopBar();
    Quillamor::UIs::OverlayBarView* GetUIOverlayBar() const { return _uiContainer._overlayBarUI.Get(); }

    // --- in-room panels
    void ToggleInGameRankingNJackpot(bool isOn);
    void ToggleInGameRoomThemeJackpot(bool isOn);
    void ToggleInGameRoomSpinProgress(bool isOn);
    void CloseUIInGameRoomThemeJackpot();
    // The spin-progress panel's bar; null without the panel or while it shows none.
    Quillamor::UIs::SpinProgressBarView* currentProgressBar() const;
    void CloseUIInGameJackpotNRanking();

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::engine::Ref<Quillamor::UIs::UIView> _currViewObj;
    UIViewType _currViewType = UIViewType::None;
};

}  // namespace Quillamor::Mgrs
