#include "slot_room/popups/ui_popup_pay_table.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "slot_room/theme/room_theme_source.h"
#include "slot_room/theme/scene_slot_config.h"

namespace Quillamor::UIs {

namespace {

using Quillamor::Mgrs::DebugMsgCategory;

constexpr quill::engine::Color kDotSelected{1, 1, 1, 1};
constexpr quill::engine::Color kDotOther{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kKindNames[] = {"bonus", "wild", "scatter"};

std::shared_ptr<SceneSlotConfig> RoomTheme() {
    auto* source = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IRoomThemeSource>();
    return source != nullptr ? source->RoomTheme() : nullptr;
}

void LogNoOdds(const char* kind, size_t index) {
    Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::UI, std::string("The pay table lists no odds for ") + kind + " symbol " +
                                                              std::to_string(index + 1) + " of the theme");
}

// A copy of `original` beside it, shown.
template <class TCell>
TCell* CopyBeside(const quill::engine::Ref<TCell>& original) {
    if (!original) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::UI, "The pay table has no cell template");
        return nullptr;
    }
    quill::engine::GameObject& source = *original->gameObject();
    quill::engine::GameObject* copy = source.world().Instantiate(source, source.parent());
    if (copy == nullptr) return nullptr;
    copy->SetActive(true);
    return copy->GetComponent<TCell>();
}

}  // namespace

void UIPopupPayTable::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupPayTable> data) {
    Base::OnEnter(std::move(data));
    PreparePage1();
    PreparePage2();
    PrepareDotIcons();
    updateUI();
}

void UIPopupPayTable::PreparePage1() {
    const std::shared_ptr<SceneSlotConfig> theme = RoomTheme();
    if (theme == nullptr) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::UI, "The pay table has no room theme to show");
        return;
    }
    const auto& table = Data() ? Data()->_casinoIconsDetialInfo : nullptr;
    if (table == nullptr) Quillamor::Mgrs::GameLogError(DebugMsgCategory::UI, "The pay table has no odds of the casino");
    AddSpecialCells(theme->_bonusSprites, SpecialKind::Bonus, table ? &table->bonus : nullptr);
    AddSpecialCells(theme->_wildSprites, SpecialKind::Wild, table ? &table->wild : nullptr);
    AddSpecialCells(theme->_scatterSprites, SpecialKind::Scatter, table ? &table->scatter : nullptr);
}

void UIPopupPayTable::AddSpecialCells(const std::vector<SpriteFrame>& symbols, SpecialKind kind, const std::vector<IconDetail>* odds) {
    const auto kindIndex = static_cast<size_t>(kind);
    for (size_t i = 0; i < symbols.size(); ++i) {
        UIPopupPayTable_BigRectPrefab* cell = CreateBigRectInstance();
        if (cell == nullptr) return;
        if (cell->_iconImg) cell->_iconImg->sprite = symbols[i]._idleSprite;
        if (cell->_iconTypeImg && kindIndex < _iconTypeSprites.size()) cell->_iconTypeImg->sprite = _iconTypeSprites[kindIndex];
        if (odds != nullptr && i < odds->size()) cell->Init((*odds)[i]);
        else LogNoOdds(kKindNames[kindIndex], i);
    }
}

void UIPopupPayTable::PreparePage2() {
    const std::shared_ptr<SceneSlotConfig> theme = RoomTheme();
    if (theme == nullptr) return;
    const auto& table = Data() ? Data()->_casinoIconsDetialInfo : nullptr;
    for (size_t i = 0; i < theme->_slotSprites.size(); ++i) {
        UIPopupPayTable_SmallRectPrefab* cell = CreateSmallRectInstance();
        if (cell == nullptr) return;
        if (cell->_iconImg) cell->_iconImg->sprite = theme->_slotSprites[i];
        if (table != nullptr && i < table->normal.size()) cell->Init(table->normal[i]);
        else LogNoOdds("plain", i);
    }
}

UIPopupPayTable_BigRectPrefab* UIPopupPayTable::CreateBigRectInstance() {
    auto* cell = CopyBeside(_bigRectPrefab);
    if (cell != nullptr) _page1RectPool.push_back(cell);
    return cell;
}

UIPopupPayTable_SmallRectPrefab* UIPopupPayTable::CreateSmallRectInstance() {
    auto* cell = CopyBeside(_smallRectPrefab);
    if (cell != nullptr) _page2RectPool.push_back(cell);
    return cell;
}

void UIPopupPayTable::PrepareDotIcons() {
    for (size_t i = 0; i < pages.size(); ++i) {
        quill::ui::Image* dot = CopyBeside(_dotImgPrefab);
        if (dot == nullptr) return;
        _dotImgInstancePool.push_back(dot);
    }
}

void UIPopupPayTable::updateUI() {
    const auto pageCount = static_cast<int32_t>(pages.size());
    if (_goToNextPageBtn) _goToNextPageBtn->SetActive(currentPageIndex < pageCount - 1);
    if (_goToPreviousPageBtn) _goToPreviousPageBtn->SetActive(currentPageIndex > 0);
    _curPage = nullptr;
    for (int32_t i = 0; i < pageCount; ++i) {
        const quill::engine::ObjectRef& page = pages[static_cast<size_t>(i)];
        if (!page) continue;
        page->SetActive(i == currentPageIndex);
        if (i == currentPageIndex) _curPage = page;
    }
    SelectDotIcon(currentPageIndex);
}

void UIPopupPayTable::SelectDotIcon(int32_t index) {
    for (size_t i = 0; i < _dotImgInstancePool.size(); ++i)
        if (_dotImgInstancePool[i]) _dotImgInstancePool[i]->SetColor(static_cast<int32_t>(i) == index ? kDotSelected : kDotOther);
}

void UIPopupPayTable::GoToNextPage() { TurnPage(1); }

void UIPopupPayTable::GoToPreviousPage() { TurnPage(-1); }

void UIPopupPayTable::TurnPage(int32_t step) {
    const auto pageCount = static_cast<int32_t>(pages.size());
    if (pageCount == 0) {
        Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::UI, "The pay table has no pages to turn");
        return;
    }
    currentPageIndex = ((currentPageIndex + step) % pageCount + pageCount) % pageCount;
    updateUI();
}

void UIPopupPayTable::Fields(quill::engine::FieldVisitor& v) {
    Base::Fields(v);
    v("_bigRectPrefab", _bigRectPrefab);
    v("_smallRectPrefab", _smallRectPrefab);
    v("_page1RectPool", _page1RectPool);
    v("_page2RectPool", _page2RectPool);
    v("pages", pages);
    v("_curPage", _curPage);
    v("currentPageIndex", currentPageIndex);
    v("_goToNextPageBtn", _goToNextPageBtn);
    v("_goToPreviousPageBtn", _goToPreviousPageBtn);
    v("_iconTypeSprites", _iconTypeSprites);
    v("_dotImgPrefab", _dotImgPrefab);
    v("_dotImgInstancePool", _dotImgInstancePool);
}

}  // namespace Quillamor::UIs
