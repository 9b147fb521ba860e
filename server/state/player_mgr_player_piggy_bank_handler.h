#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/piggy_bank_reply.h"

namespace Quillamor::Mgrs {

// The piggy-bank offer.
class PlayerMgr_PlayerPiggyBankHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerPiggyBankHandler)
public:
    bool _inited = false;
    std::shared_ptr<Quillamor::API::PiggyBankReply::ResponseData> _piggyBankInfo = std::make_shared<Quillamor::API::PiggyBankReply::ResponseData>();

    // Keeps the reply itself (no copy); a later reply replaces it.
    void InitPiggyBank(std::shared_ptr<Quillamor::API::PiggyBankReply::ResponseData> reply);
};

}  // namespace Quillamor::Mgrs
