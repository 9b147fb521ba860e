#include "lobby/overlay_bar/ui_overlay_bar_notice_bar.h"

#include <algorithm>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "platform/data/text.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"

namespace {

using Quillamor::API::PlayerMsgNoticeReply::MessageInfo;
using Quillamor::Mgrs::DebugMsgCategory;

const std::shared_ptr<quill::engine::Template> kNoTemplate;

// The notice as the log shows it: what it says, not who it names (the winner's ids stay out).
std::string TextForm(const MessageInfo& message) {
    return "{msgType: " + message.msgType + ", header: " + message.header + ", detail1: " + message.detail1 +
           ", detail2: " + message.detail2 + "}";
}

}  // namespace

void UIOverlayBar_NoticeBar::Awake() { Quillamor::Frameworks::Provide<Quillamor::Mgrs::INoticeBar>(this); }

UIOverlayBar_NoticeBar::MsgType UIOverlayBar_NoticeBar::TypeOf(std::string_view msgType) {
    if (quill::data::EqualsIgnoreCase(msgType, "themejackpot")) return MsgType::ThemeJackpot;
    if (quill::data::EqualsIgnoreCase(msgType, "mission")) return MsgType::Mission;
    return MsgType::None;
}

const std::shared_ptr<quill::engine::Template>& UIOverlayBar_NoticeBar::TemplateOf(MsgType type) const {
    switch (type) {
        case MsgType::ThemeJackpot: return _themeJackpotNoticeBoxPrefab;
        case MsgType::Mission: return _missionNoticeBoxPrefab;
        case MsgType::None: break;
    }
    return kNoTemplate;
}

void UIOverlayBar_NoticeBar::ShowNoticeBox(std::shared_ptr<ResponseData> notices) {
    if (notices == nullptr) return;
    if (!gameObject()->activeInHierarchy()) {
        Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::GameInfo, "The notice bar is hidden; " + std::to_string(notices->message.size()) + " notices not shown");
        return;
    }
    StartRoutine(ShowRoutine(std::move(notices)));
}

quill::engine::Routine UIOverlayBar_NoticeBar::ShowRoutine(std::shared_ptr<ResponseData> notices) {
    for (const MessageInfo& message : notices->message) {
        Quillamor::Mgrs::GameLog(DebugMsgCategory::GameInfo, "Show Message: " + TextForm(message));
        const std::shared_ptr<quill::engine::Template>& prefab = TemplateOf(TypeOf(message.msgType));
        if (prefab == nullptr) continue;
        UIOverlayBar_NoticeBar_BaseMsgPrefab* box = CreateBox(*prefab, message);
        if (box == nullptr) continue;
        messagesList.emplace_back(box->GetComponent<quill::ui::RectTransform>());
        box->ShowMessage(UIOverlayBar_NoticeBar_BaseMsgPrefab::OnLeft::Method(this, &UIOverlayBar_NoticeBar::OnMessageStartClose));
        co_await quill::engine::WaitForSeconds{kNextBoxSeconds};
    }
}

UIOverlayBar_NoticeBar_BaseMsgPrefab* UIOverlayBar_NoticeBar::CreateBox(const quill::engine::Template& prefab, const MessageInfo& message) {
    quill::engine::GameObject* object = world().Instantiate(prefab, _noticeBoxParent.Get() != nullptr ? _noticeBoxParent.Get() : gameObject());
    auto* box = object != nullptr ? object->GetComponent<UIOverlayBar_NoticeBar_BaseMsgPrefab>() : nullptr;
    auto* rect = object != nullptr ? object->GetComponent<quill::ui::RectTransform>() : nullptr;
    if (box == nullptr || rect == nullptr) {
        quill::engine::Console::Error("UIOverlayBar_NoticeBar: a notice box template without a box or a rect; " + message.msgType + " not shown");
        if (object != nullptr) world().Destroy(object);
        return nullptr;
    }
    object->transform().localScale = {1, 1, 1};
    box->Init(message);
    rect->anchoredPosition = {0, -ShownHeight()};
    return box;
}

float UIOverlayBar_NoticeBar::ShownHeight() const {
    float height = 0;
    for (const auto& rect : messagesList)
        if (quill::ui::RectTransform* live = rect.Get()) height += live->rect().height();
    return height;
}

void UIOverlayBar_NoticeBar::OnMessageStartClose(UIOverlayBar_NoticeBar_BaseMsgPrefab* box) {
    auto* rect = box != nullptr ? box->GetComponent<quill::ui::RectTransform>() : nullptr;
    std::erase_if(messagesList, [rect](const auto& shown) { return !shown || shown.Get() == rect; });
    StartRoutine(Restack());
}

// Walks the boxes listed when it starts; other show routines and leaving boxes change the list
// across its waits, so a box gone meanwhile is skipped. A closing box keeps its row.
quill::engine::Routine UIOverlayBar_NoticeBar::Restack() {
    const std::vector<quill::engine::Ref<quill::ui::RectTransform>> boxes = messagesList;
    float y = 0;
    for (const auto& shown : boxes) {
        quill::ui::RectTransform* rect = shown.Get();
        if (rect == nullptr || std::find(messagesList.begin(), messagesList.end(), shown) == messagesList.end()) continue;
        auto* box = rect->GetComponent<UIOverlayBar_NoticeBar_BaseMsgPrefab>();
        if (box != nullptr && !box->isClosing) box->MoveToRow(y);
        y -= rect->rect().height();
        co_await quill::engine::WaitForSeconds{kNextRowSeconds};
    }
}

void UIOverlayBar_NoticeBar::Fields(quill::engine::FieldVisitor& v) {
    v("_themeJackpotNoticeBoxPrefab", _themeJackpotNoticeBoxPrefab);
    v("_missionNoticeBoxPrefab", _missionNoticeBoxPrefab);
    v("_missionProgressBoxPrefab", _missionProgressBoxPrefab);
    v("_noticeBoxParent", _noticeBoxParent);
}
