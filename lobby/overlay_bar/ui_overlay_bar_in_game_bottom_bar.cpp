#include "lobby/overlay_bar/ui_overlay_bar_in_game_bottom_bar.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/ties/in_game_bottom_bar_texts.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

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

}  // namespace

void UIOverlayBar_InGameBottomBar::SlotButtonsParts::Fields(quill::engine::FieldVisitor& v) {
    v("spinBtn", spinBtn);
    v("lineCountTxt", lineCountTxt);
    v("betAmountTxt", betAmountTxt);
    v("totalBetTxt", totalBetTxt);
    v("dimImages", dimImages);
    v("dimBtns", dimBtns);
}

void UIOverlayBar_InGameBottomBar::Awake() {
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

void UIOverlayBar_InGameBottomBar::IgnoreTotalWin() {
    Zero(_totalWinTxt);
    Zero(_totalWinTxtForFreeSpin);
}

void UIOverlayBar_InGameBottomBar::LightenButtons() { Shade(1, true); }
void UIOverlayBar_InGameBottomBar::DarkenButtons() { Shade(kDimmed, false); }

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
    v("_slotButtonsPrefab", _slotButtonsPrefab);
    v("_slotButtonsPos", _slotButtonsPos);
    v("_slotButtonsParts", _slotButtonsParts);
}
