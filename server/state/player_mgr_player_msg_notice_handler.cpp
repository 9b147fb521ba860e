#include "server/state/player_mgr_player_msg_notice_handler.h"

#include <utility>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "platform/data/json.h"
#include "server/records/record_reading.h"
#include "server/ties/notice_bar.h"

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerMsgNoticeHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_jsonStr", _jsonStr);
    v("isDebug", isDebug);
}

void PlayerMgr_PlayerMsgNoticeHandler::InitPlayerMsgNoticeInfo(std::shared_ptr<Quillamor::API::PlayerMsgNoticeReply::ResponseData> reply) {
    if (isDebug) {
        if (!ReadSample()) return;
    } else if (reply != nullptr) {
        _playerMsgNoticeInfo = std::move(reply);
    } else {
        return;
    }
    if (INoticeBar* noticeBar = Quillamor::Frameworks::Provided<INoticeBar>()) noticeBar->ShowNoticeBox(_playerMsgNoticeInfo);
}

bool PlayerMgr_PlayerMsgNoticeHandler::ReadSample() {
    auto document = quill::data::ParseJson(_jsonStr);
    auto sample = document.ok() ? Quillamor::API::ReadReply<Quillamor::API::PlayerMsgNoticeReply::ResponseData>(*document) : nullptr;
    if (sample == nullptr) {
        GameLogError(DebugMsgCategory::GameInfo, "The sample message notices do not fit a message-notice reply" +
                                                      (document ? std::string() : ": " + document.error()));
        return false;
    }
    _playerMsgNoticeInfo = std::move(sample);
    return true;
}

}  // namespace Quillamor::Mgrs
