#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/api/api_base.h"
#include "server/records/record_reading.h"
#include "server/records/redeem_reply.h"

namespace Quillamor::API {

// What follows a receipt the server accepted: the player record with the new balance, or, for the
// double-up wheel product, the wheel gift kept for the wheel.
void OnPurchaseAccepted(const std::string& productId, const std::optional<RedeemReply::RedeemResult>& dbupGift);

// The store's transaction ids and credentials are kept out of every log line from here on.
void KeepOutOfLogs(std::initializer_list<std::string_view> values);

// Reads an accepted receipt's reply into a fresh Record kept in `kept`, logs it after `label`,
// and makes `pending` (the purchase waiting for the server's word) the result object.
template <class Record>
ReplyHandler AcceptedPurchase(std::string_view label, std::shared_ptr<Record>& kept, const std::string& productId,
                              std::shared_ptr<Quillamor::Data::DataNode> pending) {
    return [label, &kept, &productId, pending](const quill::data::Json& reply) {
        std::shared_ptr<Record> record = ReadReply<Record>(reply);
        if (record == nullptr) return ReplyUse{false, nullptr};
        kept = record;
        Reply::Log(std::string(label) + "\n" + quill::data::WriteJson(reply));
        OnPurchaseAccepted(productId, record->dbupGift);
        return ReplyUse{true, pending};
    };
}

}  // namespace Quillamor::API
