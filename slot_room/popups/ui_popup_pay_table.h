#pragma once

#include <memory>
#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "slot_room/popups/data_ui_popup_pay_table.h"
#include "slot_room/popups/ui_popup_pay_table_cells.h"
#include "slot_room/theme/sprite_frame.h"

namespace Quillamor::UIs {

// The current casino's pay table, in pages with a dot each: the room theme's special symbols
// (bonus, wild, scatter) with the server's descriptions, then its plain symbols with their pays.
// A symbol the server lists no odds for is logged and shows its picture alone; a table without
// pages shows none and offers no page buttons.
class UIPopupPayTable : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupPayTable> {
    QUILL_COMPONENT(UIPopupPayTable)
    using Base = GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupPayTable>;

public:
    using IconDetail = Quillamor::API::IconsDetailReply::IconDetail;
    // The cells a page is laid out for; more still fit, as the layout groups place them.
    static constexpr int _page1RectFixedCount = 3;
    static constexpr int _page2RectFixedCount = 9;

    quill::engine::Ref<UIPopupPayTable_BigRectPrefab> _bigRectPrefab;    // copied beside itself
    quill::engine::Ref<UIPopupPayTable_SmallRectPrefab> _smallRectPrefab;
    std::vector<quill::engine::Ref<UIPopupPayTable_BigRectPrefab>> _page1RectPool;
    std::vector<quill::engine::Ref<UIPopupPayTable_SmallRectPrefab>> _page2RectPool;
    std::vector<quill::engine::ObjectRef> pages;
    quill::engine::ObjectRef _curPage;
    int32_t currentPageIndex = 0;
    quill::engine::ObjectRef _goToNextPageBtn;
    quill::engine::ObjectRef _goToPreviousPageBtn;
    std::vector<std::shared_ptr<quill::ui::Sprite>> _iconTypeSprites;  // bonus, wild, scatter
    quill::engine::Ref<quill::ui::Image> _dotImgPrefab;                 // copied beside itself
    std::vector<quill::engine::Ref<quill::ui::Image>> _dotImgInstancePool;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupPayTable> data) override;

    void PreparePage1();
    void PreparePage2();
    void PrepareDotIcons();
    void updateUI();
    UIPopupPayTable_BigRectPrefab* CreateBigRectInstance();
    UIPopupPayTable_SmallRectPrefab* CreateSmallRectInstance();
    void SelectDotIcon(int32_t index);
    void GoToNextPage();
    void GoToPreviousPage();

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    enum class SpecialKind : size_t { Bonus = 0, Wild = 1, Scatter = 2 };
    void AddSpecialCells(const std::vector<SpriteFrame>& symbols, SpecialKind kind, const std::vector<IconDetail>* odds);
    void TurnPage(int32_t step);
};

}  // namespace Quillamor::UIs
