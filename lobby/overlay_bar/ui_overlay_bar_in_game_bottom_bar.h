#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ties/view_contracts.h"
#include "lobby/widgets/ui_element_counting_text.h"
#include "platform/anim/animator.h"
#include "platform/engine/handles.h"
#include "platform/engine/method_table.h"
#include "platform/engine/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

// The in-room bottom bar: the room's lines, bet per line, total bet and the spin's total win, with
// the slot buttons on it. The slot room's buttons are their own template, built under
// `_slotButtonsPos` when the bar is created; `_slotButtonsParts` names, by path inside that
// template, the parts the bar writes to and shades. The view handler refreshes the bar by name
// ("Update"/"Ignore" + a value of `UIOverlayBar_InGameBottomBarFunctionType`). Every frame it
// takes the free-spin look while a free-spin series runs, and at each fixed-rate step it shows the
// total bet red while the coins cannot pay it.
class UIOverlayBar_InGameBottomBar : public Quillamor::UIs::InGameBottomBarView {
    QUILL_COMPONENT(UIOverlayBar_InGameBottomBar)
public:
    // Paths inside the slot buttons' template.
    struct SlotButtonsParts {
        std::string spinBtn;
        std::string lineCountTxt;
        std::string betAmountTxt;
        std::string totalBetTxt;
        std::vector<std::string> dimImages;
        std::vector<std::string> dimBtns;
        void Fields(quill::engine::FieldVisitor& v);
    };

    enum class InGameBottomBaState { None = 0, FreeSpinHold = 1 };

    // The two looks' pictures and effects, set in the editor.
    struct GameBottomBarConfig {
        std::shared_ptr<quill::ui::Sprite> _middleConsoleImgNormalSprite;
        std::shared_ptr<quill::ui::Sprite> _middleConsoleImgFreeSpinSprite;
        quill::engine::Ref<quill::anim::Animator> _middleConsoleAnimatorFreeSpin;
        quill::engine::Ref<quill::ui::Image> _middleConsoleShinningImg;
        std::vector<quill::engine::ObjectRef> _freeSpinEffectObjs;
        std::vector<quill::engine::ObjectRef> _normalSpinEffectObjs;
        std::shared_ptr<quill::ui::Sprite> _bottomBarBgImgNormalSprite;
        std::shared_ptr<quill::ui::Sprite> _bottomBarBgImgFreeSpinSprite;
        void Fields(quill::engine::FieldVisitor& v);
    };

    std::vector<quill::engine::Ref<quill::ui::Image>> _dimImages;
    std::vector<quill::engine::Ref<quill::ui::Button>> _dimBtns;
    quill::engine::Ref<quill::ui::Button> _spinBtn;
    quill::engine::Ref<quill::ui::Text> _lineCountTxt;
    quill::engine::Ref<quill::ui::Text> _betAmountTxt;
    quill::engine::Ref<quill::ui::Text> _totalBetTxt;
    quill::engine::Ref<UIElement_CountingText> _totalWinTxt;
    quill::engine::Ref<UIElement_CountingText> _totalWinTxtForFreeSpin;
    // The look starts as None without being applied: the editor's normal look stands until the
    // first free-spin series.
    InGameBottomBaState _lastBtnState = InGameBottomBaState::None;
    InGameBottomBaState _curBtnState = InGameBottomBaState::None;
    quill::engine::Ref<quill::ui::Image> _middleConsoleImg;
    quill::engine::Ref<quill::ui::Image> _bottomBarBgImg;
    GameBottomBarConfig _config;
    std::shared_ptr<quill::engine::Template> _slotButtonsPrefab;
    quill::engine::ObjectRef _slotButtonsPos;
    SlotButtonsParts _slotButtonsParts;

    // Builds the slot buttons and takes their parts; a missing template or part is logged and the
    // bar works with what it has.
    void Awake() override;
    // At each switch to the room: the refresh with the total win left as it is, then lines and bet
    // once more.
    void Init();
    void UpdateLineCount();
    void UpdateBetAmount();
    void UpdateTotalBet();
    // Each total-win counter that is shown counts to the room's win.
    void UpdateTotalWin();
    // Both total-win counters read "0" at once.
    void IgnoreTotalWin() override;
    // The shaded parts in their own colour and the buttons tappable, or gray and locked (while
    // auto-spin runs).
    void LightenButtons() override;
    void DarkenButtons() override;
    // Switches the look; the same look again changes nothing.
    void SetUIState(InGameBottomBaState state);

    QUILL_METHODS(UIOverlayBar_InGameBottomBar, Quillamor::UIs::InGameBottomBarView,
                  {"UpdateLineCount", quill::engine::MethodTable::Bind(&UIOverlayBar_InGameBottomBar::UpdateLineCount)},
                  {"UpdateBetAmount", quill::engine::MethodTable::Bind(&UIOverlayBar_InGameBottomBar::UpdateBetAmount)},
                  {"UpdateTotalBet", quill::engine::MethodTable::Bind(&UIOverlayBar_InGameBottomBar::UpdateTotalBet)},
                  {"UpdateTotalWin", quill::engine::MethodTable::Bind(&UIOverlayBar_InGameBottomBar::UpdateTotalWin)},
                  {"IgnoreTotalWin", quill::engine::MethodTable::Bind(&UIOverlayBar_InGameBottomBar::IgnoreTotalWin)})

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void ApplyLook(bool freeSpin);
    void Shade(float tint, bool interactable);
    void TakeParts(quill::engine::GameObject& buttons);

    std::vector<quill::engine::Color> _dimImageColors;  // each shaded image's own colour, in order
};
