#include "features/social/ui_popup_friend.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "server/records/friend_data.h"
#include "server/session/facebook_mgr.h"
#include "server/state/player_mgr.h"
#include "server/ties/facebook_friend_list.h"

namespace Quillamor::UIs {

using Quillamor::Mgrs::PlayerMgr;

namespace {

void SetShown(const quill::engine::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(quill::engine::Component* part, bool shown) {
    if (part != nullptr) part->gameObject()->SetActive(shown);
}

// Under the scroll view's content, scale one, at its origin.
quill::ui::RectTransform& PlaceUnder(quill::engine::GameObject& object, quill::engine::Vec2 position) {
    object.transform().localScale = {1, 1, 1};
    auto* rect = object.GetComponent<quill::ui::RectTransform>();
    if (rect == nullptr) rect = object.AddComponent<quill::ui::RectTransform>();
    rect->anchoredPosition = position;
    return *rect;
}

}  // namespace

void UIPopupFriend::Start() {
    if (btn_invite) btn_invite->onClick += quill::engine::Callback<>::Bound(this, [this] { openFBInvite(btn_invite.Get()); });
}

void UIPopupFriend::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupFriend> data) {
    GenericUIPopup::OnEnter(std::move(data));
    ClearRows();
    numOfFd = 0;
    getFriendList();
}

void UIPopupFriend::ClearRows() {
    for (const auto& row : rows)
        if (row) world().Destroy(row->gameObject());
    rows.clear();
}

void UIPopupFriend::getFriendList() {
    auto* facebook = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IFacebookFriendList>();
    if (facebook != nullptr && facebook->IsLoggedIn()) {
        SetShown(FB_NoFriendContrainer, true);
        SetShown(btn_FB_Bind.Get(), false);
        if (lb_emptyMsg) lb_emptyMsg->text = kNoFriendMsg;
        ShowCount();
        if (auto* info = PlayerMgr::Find(&PlayerMgr::_playerInfoHandler))
            info->updateFriendList(quill::engine::Callback<std::shared_ptr<Quillamor::Data::DataNode>>::Method(this, &UIPopupFriend::addFd));
        return;
    }
    quill::engine::Console::Info(kLoginFirstMsg);
    if (lb_emptyMsg) lb_emptyMsg->text = kLoginFirstMsg;
    SetShown(FB_NoFriendContrainer, true);
    SetShown(btn_FB_Bind.Get(), true);
    if (btn_FB_Bind) btn_FB_Bind->init(quill::engine::Callback<>::Method(this, &UIPopupFriend::getFriendList));
}

void UIPopupFriend::ShowCount() {
    if (_numOfFriend_text) _numOfFriend_text->text = std::to_string(numOfFd);
}

void UIPopupFriend::addFd(std::shared_ptr<Quillamor::Data::DataNode> data) {
    auto friendData = std::dynamic_pointer_cast<FriendData>(data);
    if (friendData == nullptr || fb_icon_prefab == nullptr) return;
    SetShown(FB_NoFriendContrainer, false);
    SetShown(btn_FB_Bind.Get(), true);
    ++numOfFd;
    ShowCount();
    quill::engine::GameObject* avatar = world().Instantiate(*fb_icon_prefab, ScrollContent());
    if (avatar == nullptr) return;
    avatar->SetActive(true);
    quill::ui::RectTransform& cell = PlaceUnder(*avatar, kOffScreen);
    const int32_t rowNumber = (numOfFd + kColumns - 1) / kColumns;
    quill::ui::GridLayoutGroup* row = numOfFd % kColumns == 1 ? AddRow(rowNumber, cell.sizeDelta) : (rows.empty() ? nullptr : rows.back().Get());
    if (row == nullptr) return world().Destroy(avatar);
    avatar->SetParent(row->gameObject());
    PlaceUnder(*avatar, kOffScreen);
    if (auto* icon = avatar->GetComponent<Quillamor::Mgrs::PlayerIconWidget>())
        icon->setupData(friendData, Quillamor::Mgrs::PlayerIconWidget::IconMode::Normal, true);
}

quill::engine::GameObject* UIPopupFriend::ScrollContent() const {
    return fd_scrollView && fd_scrollView->content ? fd_scrollView->content->gameObject() : nullptr;
}

quill::ui::GridLayoutGroup* UIPopupFriend::AddRow(int32_t number, quill::engine::Vec2 cellSize) {
    quill::engine::GameObject* content = ScrollContent();
    if (content == nullptr) return nullptr;
    quill::engine::GameObject* object = world().CreateObject("row " + std::to_string(number), content);
    PlaceUnder(*object, {});
    auto* grid = object->AddComponent<quill::ui::GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = kSpacing;
    grid->startAxis = quill::ui::GridLayoutGroup::Axis::Horizontal;
    grid->constraint = quill::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kColumns;
    auto* fitter = object->AddComponent<quill::ui::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = quill::ui::ContentSizeFitter::FitMode::PreferredSize;
    rows.emplace_back(grid);
    AddLine(number);
    return grid;
}

// The first line is made from the line picture at its own size; later ones are copies of it.
void UIPopupFriend::AddLine(int32_t number) {
    quill::engine::GameObject* content = ScrollContent();
    const std::string name = "friends_row_line " + std::to_string(number);
    quill::engine::GameObject* line = nullptr;
    if (_firstLine) {
        line = world().Instantiate(*_firstLine.Get(), content);
        line->SetName(name);
    } else {
        line = world().CreateObject(name, content);
        PlaceUnder(*line, {});
        auto* image = line->AddComponent<quill::ui::Image>();
        image->sprite = lineImage;
        image->raycastTarget = false;
        image->SetNativeSize();
        _firstLine = line;
    }
    PlaceUnder(*line, {});
}

void UIPopupFriend::openFBInvite(quill::ui::Button* button) {
    (void)button;
    auto* facebook = Quillamor::Mgrs::FacebookMgr::instance();
    if (facebook == nullptr || !facebook->_getFBInviteHandler)
        return Quillamor::Mgrs::GameLogWarning(Quillamor::Mgrs::DebugMsgCategory::Facebook, "No Facebook invitation to open");
    facebook->_getFBInviteHandler->FacebookGameRequest({});
}

void UIPopupFriend::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_numOfFriend_text", _numOfFriend_text);
    v("FB_NoFriendContrainer", FB_NoFriendContrainer);
    v("lb_emptyMsg", lb_emptyMsg);
    v("btn_FB_Bind", btn_FB_Bind);
    v("btn_invite", btn_invite);
    v("fd_scrollView", fd_scrollView);
    v("fb_icon_prefab", fb_icon_prefab);
    v("lineImage", lineImage);
}

}  // namespace Quillamor::UIs
