#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the inbox (`APIGetPlayerInbox`): wheel spins, gift messages and plain messages.
namespace Quillamor::API::PlayerInboxReply {

// One segment of a wheel.
class RouletteInfo {
public:
    std::string sortKey;
    std::string assetAmount;
    void Read(quill::data::JsonReader& reader);
};

class RouletteListAsset {
public:
    std::string assetAmount;
    std::string assetType;
    void Read(quill::data::JsonReader& reader);
};

// One wheel spin, redeemed through its `playerGiftId`.
class RouletteList : public Quillamor::Data::API::DataAPIBase {
public:
    std::vector<RouletteInfo> rouletteInfo;
    std::string playerGiftId;
    std::string giftId;
    std::string sortKey;
    std::string giftTypeCode;
    std::string giftTypeCodeId;
    std::string vipLvNum;
    std::vector<RouletteListAsset> asset;
    std::string casinoId;
    void Read(quill::data::JsonReader& reader);
};

class Roulette {
public:
    std::string amount;  // free wheel spins
    std::string freeSpinMsg;
    std::vector<RouletteList> list;  // the free spins
    std::string dbupAmount;
    std::vector<RouletteList> dbupList;  // the double spins
    void Read(quill::data::JsonReader& reader);
};

class GiftInbox {
public:
    std::string playerGiftId;
    std::string days;
    std::string detail;
    std::string inboxId;
    std::string content;
    void Read(quill::data::JsonReader& reader);
};

class MsgInbox {
public:
    std::string playerGiftId;
    std::string days;
    std::string content;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string success;
    std::optional<Roulette> roulette;  // absent when the reply has none
    std::vector<GiftInbox> giftInbox;
    std::vector<MsgInbox> inbox;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::PlayerInboxReply
