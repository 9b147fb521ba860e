#pragma once

#include <memory>
#include <vector>

#include "core/buttons/event_fb_bind_btn.h"
#include "core/popups/generic_ui_popup.h"
#include "features/social/data_ui_popup_friend.h"
#include "platform/engine/handles.h"
#include "platform/engine/template.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "server/ties/player_icon_widget.h"

namespace Quillamor::UIs {

// The player's Facebook friends, in rows of three avatars with a line under each row; without a
// Facebook login, the message to log in and the bind button, which lists the friends once bound.
class UIPopupFriend : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupFriend> {
    QUILL_COMPONENT(UIPopupFriend)
public:
    static constexpr int32_t kColumns = 3;
    static constexpr quill::engine::Vec2 kSpacing{70, 0};
    static constexpr quill::engine::Vec2 kOffScreen{-10000, -10000};  // until the row's grid places it
    static constexpr const char* kNoFriendMsg = "No Friend";
    static constexpr const char* kLoginFirstMsg = "You must login FaceBook first!";

    quill::engine::Ref<quill::ui::Text> _numOfFriend_text;
    quill::engine::ObjectRef FB_NoFriendContrainer;
    quill::engine::Ref<quill::ui::Text> lb_emptyMsg;
    quill::engine::Ref<Quillamor::Events::EventFBBindBtn> btn_FB_Bind;
    quill::engine::Ref<quill::ui::Button> btn_invite;  // runs `openFBInvite`
    quill::engine::Ref<quill::ui::ScrollRect> fd_scrollView;
    std::shared_ptr<quill::engine::Template> fb_icon_prefab;  // the friend avatar: a player icon (`PlayerIconWidget`)
    std::shared_ptr<quill::ui::Sprite> lineImage;
    std::vector<quill::engine::Ref<quill::ui::GridLayoutGroup>> rows;
    int32_t numOfFd = 0;
    quill::engine::ObjectRef _firstLine;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupFriend> data) override;
    void getFriendList();
    // One friend's profile (a `FriendData`; anything else is ignored) as an avatar in the grid.
    void addFd(std::shared_ptr<Quillamor::Data::DataNode> data);
    void openFBInvite(quill::ui::Button* button);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void ClearRows();
    void ShowCount();
    quill::engine::GameObject* ScrollContent() const;
    quill::ui::GridLayoutGroup* AddRow(int32_t number, quill::engine::Vec2 cellSize);
    void AddLine(int32_t number);
};

}  // namespace Quillamor::UIs
