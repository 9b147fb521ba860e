#include "lobby/overlay_bar/ui_overlay_bar_in_game_bottom_bar.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "server/ties/in_game_bottom_bar_texts.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "server/state/player_mgr_player_info_handler.h"
#include "server/state/stores.h"
#include "server/ties/slot_machine_state.h"
#include "server/ties/spin_bet_source.h"

namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::UIs::IInGameBottomBarTexts;

// The buttons carry their look in their colour (no art ships yet), so white, the tint that leaves
// a picture as drawn, is their own colour, and gray is that colour at half brightness.
constexpr float kDimmed = 0.5f;

quill::engine::Color Tinted(quill::engine::Color own, float tint) { return {own.r * tint, own.g * tint, own.b * tint, own.a}; }

void LogMissing(const std::string& what) {
    Quillamor::Mgrs::GameLogError(DebugMsgCategory::UI, "The in-room bottom bar's slot buttons have no " + what);
}

// The component T on the object at `path` under `root`; logged when absent.
template <class T>
quill::engine::Ref<T> Part(const quill::engine::GameObject& root, const std::string& path) {
    quill::engine::GameObject* object = root.Find(path);
    T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (found == nullptr) LogMissing("\"" + path + "\"");
    return quill::engine::Ref<T>(found);
}

template <class T>
std::vector<quill::engine::Ref<T>> Parts(const quill::engine::GameObject& root, const std::vector<std::string>& paths) {
    std::vector<quill::engine::Ref<T>> found;
    for (const std::string& path : paths)
        if (auto part = Part<T>(root, path)) found.push_back(part);
    return found;
}

// Writes one of the room's texts through the lines-and-bet handler; nothing outside a room.
void Write(quill::engine::Ref<quill::ui::Text>& text, void (IInGameBottomBarTexts::*update)(quill::ui::Text&) const) {
    IInGameBottomBarTexts* source = Quillamor::Frameworks::Provided<IInGameBottomBarTexts>();
    if (source != nullptr && text) (source->*update)(*text.Get());
}

void Zero(quill::engine::Ref<UIElement_CountingText>& counter) {
    if (counter) counter->SetText("0");
}

void CountWin(quill::engine::Ref<UIElement_CountingText>& counter) {
    IInGameBottomBarTexts* source = Quillamor::Frameworks::Provided<IInGameBottomBarTexts>();
    if (source != nullptr && counter && counter->gameObject()->activeSelf()) source->UpdateTotalWin(*counter.Get());
}

template <class T>
void Show(quill::engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void Show(std::vector<quill::engine::ObjectRef>& objects, bool shown) {
    for (auto& object : objects)
        if (object) object->SetActive(shown);
}

void Picture(quill::engine::Ref<quill::ui::Image>& image, const std::shared_ptr<quill::ui::Sprite>& sprite) {
    if (image) image->sprite = sprite;
}

// Lines × bet of the room against the player's coins; false outside a room.
bool CoinsShortOfTotalBet() {
    const auto* bet = Quillamor::Frameworks::Provided<Quillamor::API::ISpinBetSource>();
    const auto* player = Quillamor::API::Stores::PlayerInfo();
    if (bet == nullptr || player == nullptr) return false;
    const auto cost = quill::data::Decimal::Multiply(quill::data::Decimal(bet->CurrentLineNum()), bet->CurrentBetAmount());
    return cost && player->GetCoin() < *cost;
}

constexpr quill::engine::Color kWhite{1, 1, 1, 1};
constexpr quill::engine::Color kRed{1, 0, 0, 1};

}  // namespace

void UIOverlayBar_InGameBottomBar::GameBottomBarConfig::Fields(quill::engine::FieldVisitor& v) {
    v("_middleConsoleImgNormalSprite", _middleConsoleImgNormalSprite);
    v("_middleConsoleImgFreeSpinSprite", _middleConsoleImgFreeSpinSprite);
    v("_middleConsoleAnimatorFreeSpin", _middleConsoleAnimatorFreeSpin);
    v("_middleConsoleShinningImg", _middleConsoleShinningImg);
    v("_freeSpinEffectObjs", _freeSpinEffectObjs);
    v("_normalSpinEffectObjs", _normalSpinEffectObjs);
    v("_bottomBarBgImgNormalSprite", _bottomBarBgImgNormalSprite);
    v("_bottomBarBgImgFreeSpinSprite", _bottomBarBgImgFreeSpinSprite);
}

void UIOverlayBar_InGameBottomBar::SlotButtonsParts::Fields(quill::engine::FieldVisitor& v) {
    v("spinBtn", spinBtn);
    v("lineCountTxt", lineCountTxt);
    v("betAmountTxt", betAmountTxt);
    v("totalBetTxt", totalBetTxt);
    v("dimImages", dimImages);
    v("dimBtns", dimBtns);
}

void UIOverlayBar_InGameBottomBar::Awake() {
    // A template cannot carry a component's switch, so the console's free-spin machine, part of
    // the free-spin look, is switched off here for the normal look the bar starts in.
    if (_config._middleConsoleAnimatorFreeSpin) _config._middleConsoleAnimatorFreeSpin->SetEnabled(false);
    if (_slotButtonsPrefab == nullptr || !_slotButtonsPos) return LogMissing("template or place");
    quill::engine::GameObject* buttons = world().Instantiate(*_slotButtonsPrefab, _slotButtonsPos.Get());
    if (buttons == nullptr) return LogMissing("object");
    TakeParts(*buttons);
}

void UIOverlayBar_InGameBottomBar::TakeParts(quill::engine::GameObject& buttons) {
    _spinBtn = Part<quill::ui::Button>(buttons, _slotButtonsParts.spinBtn);
    _lineCountTxt = Part<quill::ui::Text>(buttons, _slotButtonsParts.lineCountTxt);
    _betAmountTxt = Part<quill::ui::Text>(buttons, _slotButtonsParts.betAmountTxt);
    _totalBetTxt = Part<quill::ui::Text>(buttons, _slotButtonsParts.totalBetTxt);
    _dimImages = Parts<quill::ui::Image>(buttons, _slotButtonsParts.dimImages);
    _dimImageColors.clear();
    for (auto& image : _dimImages) _dimImageColors.push_back(image->color());
    _dimBtns = Parts<quill::ui::Button>(buttons, _slotButtonsParts.dimBtns);
}

void UIOverlayBar_InGameBottomBar::Init() {
    Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
    if (ui != nullptr && ui->_uiViewHandler) {
        const Quillamor::Mgrs::UIMgr_UIViewHandler::InGameBottomBarIgnoreDict ignore{
            {Quillamor::UIs::UIOverlayBar_InGameBottomBarFunctionType::TotalWin, 0}};
        ui->_uiViewHandler->UpdateUIOverlayInGameBottomBarText(&ignore);
    }
    UpdateLineCount();
    UpdateBetAmount();
}

void UIOverlayBar_InGameBottomBar::UpdateLineCount() { Write(_lineCountTxt, &IInGameBottomBarTexts::UpdateLineCount); }
void UIOverlayBar_InGameBottomBar::UpdateBetAmount() { Write(_betAmountTxt, &IInGameBottomBarTexts::UpdateBetAmount); }
void UIOverlayBar_InGameBottomBar::UpdateTotalBet() { Write(_totalBetTxt, &IInGameBottomBarTexts::UpdateTotalBet); }

void UIOverlayBar_InGameBottomBar::UpdateTotalWin() {
    CountWin(_totalWinTxt);
    CountWin(_totalWinTxtForFreeSpin);
}

void UIOverlayBar_InGameBottomBar::IgnoreTotalWin() {
    Zero(_totalWinTxt);
    Zero(_totalWinTxtForFreeSpin);
}

void UIOverlayBar_InGameBottomBar::LightenButtons() { Shade(1, true); }
void UIOverlayBar_InGameBottomBar::DarkenButtons() { Shade(kDimmed, false); }

void UIOverlayBar_InGameBottomBar::Update() {
    const auto* machine = Quillamor::Frameworks::Provided<Quillamor::Mgrs::ISlotMachineState>();
    SetUIState(machine != nullptr && machine->IsFreeSpin() ? InGameBottomBaState::FreeSpinHold : InGameBottomBaState::None);
}

void UIOverlayBar_InGameBottomBar::FixedUpdate() {
    if (_totalBetTxt) _totalBetTxt->SetColor(CoinsShortOfTotalBet() ? kRed : kWhite);
}

void UIOverlayBar_InGameBottomBar::SetUIState(InGameBottomBaState state) {
    _lastBtnState = _curBtnState;
    if (state == _curBtnState) return;
    _curBtnState = state;
    ApplyLook(state == InGameBottomBaState::FreeSpinHold);
}

// The free-spin look swaps the console and background pictures, runs the console's animation
// and shine, and shows the series' total where the spin's win and the total bet were.
void UIOverlayBar_InGameBottomBar::ApplyLook(bool freeSpin) {
    Picture(_middleConsoleImg, freeSpin ? _config._middleConsoleImgFreeSpinSprite : _config._middleConsoleImgNormalSprite);
    Picture(_bottomBarBgImg, freeSpin ? _config._bottomBarBgImgFreeSpinSprite : _config._bottomBarBgImgNormalSprite);
    if (_config._middleConsoleAnimatorFreeSpin) _config._middleConsoleAnimatorFreeSpin->SetEnabled(freeSpin);
    Show(_config._middleConsoleShinningImg, freeSpin);
    Show(_config._freeSpinEffectObjs, freeSpin);
    Show(_config._normalSpinEffectObjs, !freeSpin);
    auto& hidden = freeSpin ? _totalWinTxt : _totalWinTxtForFreeSpin;
    Show(hidden, false);
    if (hidden) hidden->ForceReset();
    Show(freeSpin ? _totalWinTxtForFreeSpin : _totalWinTxt, true);
    Show(_totalBetTxt, !freeSpin);
}

void UIOverlayBar_InGameBottomBar::Shade(float tint, bool interactable) {
    for (size_t i = 0; i < _dimImages.size() && i < _dimImageColors.size(); ++i)
        if (_dimImages[i]) _dimImages[i]->SetColor(Tinted(_dimImageColors[i], tint));
    for (auto& button : _dimBtns)
        if (button) button->interactable = interactable;
}

void UIOverlayBar_InGameBottomBar::Fields(quill::engine::FieldVisitor& v) {
    v("_dimImages", _dimImages);
    v("_dimBtns", _dimBtns);
    v("_spinBtn", _spinBtn);
    v("_lineCountTxt", _lineCountTxt);
    v("_betAmountTxt", _betAmountTxt);
    v("_totalBetTxt", _totalBetTxt);
    v("_totalWinTxt", _totalWinTxt);
    v("_totalWinTxtForFreeSpin", _totalWinTxtForFreeSpin);
    v("_middleConsoleImg", _middleConsoleImg);
    v("_bottomBarBgImg", _bottomBarBgImg);
    v("_config", _config);
    v("_slotButtonsPrefab", _slotButtonsPrefab);
    v("_slotButtonsPos", _slotButtonsPos);
    v("_slotButtonsParts", _slotButtonsParts);
}
