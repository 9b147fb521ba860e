#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "server/records/player_msg_notice_reply.h"

namespace Quillamor::Mgrs {

// The message notices, handed to the overlay bar's notice bar as they arrive. For trying the
// notice bar out, `isDebug` shows the sample document `_jsonStr` in place of any reply.
class PlayerMgr_PlayerMsgNoticeHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerMsgNoticeHandler)
public:
    std::shared_ptr<Quillamor::API::PlayerMsgNoticeReply::ResponseData> _playerMsgNoticeInfo = std::make_shared<Quillamor::API::PlayerMsgNoticeReply::ResponseData>();
    std::string _jsonStr;  // a sample message-notice document (editor data)
    bool isDebug = false;  // off in normal use

    // Keeps the reply itself and shows it (with `isDebug`, shows the sample instead).
    void InitPlayerMsgNoticeInfo(std::shared_ptr<Quillamor::API::PlayerMsgNoticeReply::ResponseData> reply);
    // The same with no reply: shows the sample with `isDebug`, else nothing.
    void Init() { InitPlayerMsgNoticeInfo(nullptr); }

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    // The sample document read into a record of the handler's own; false when it does not fit.
    bool ReadSample();
};

}  // namespace Quillamor::Mgrs
