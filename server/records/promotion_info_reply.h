#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "platform/engine/math_types.h"
#include "platform/net/url.h"
#include "server/api/data_api_base.h"
#include "server/records/player_inbox_reply.h"

// The reply of the lobby promotions (`APIGetPromotionInfo`), in the server's order. A promotion's
// assets are the inbox wheel's (`PlayerInboxReply::RouletteListAsset`).
namespace Quillamor::API::PromotionInfoReply {

// Paths of a promotion's files on the REST host.
struct PromotionFilesContainer {
    std::string popUpBgImg;
    std::string popUpBtnImg;
    std::string bgMusic;
    std::string bannerImg;
    void Read(quill::data::JsonReader& reader);

    // A file's address: the REST host followed by the path. The path comes from the server, so
    // it is joined by the URL rules and an address that would leave the REST host is refused.
    static quill::net::Url FileUrl(std::string_view path);
};

struct PromotionBasicDetail {
    std::string productId;
    std::string startDate;
    std::string endDate;
    std::vector<std::string> playerGiftId;
    std::string sortKey;
    std::vector<PlayerInboxReply::RouletteListAsset> asset;
    std::string toPromotionId;
    void Read(quill::data::JsonReader& reader);
};

struct RemotePosition {
    std::string posX;
    std::string posY;
    // (posX, posY, 0), a part that does not parse as a number counting 0.
    quill::engine::Vec3 position() const;
    void Read(quill::data::JsonReader& reader);
};

struct PromotionInfo {
    std::string promotionId;
    std::string promotionName;
    std::string promotionTypeCode;
    std::string promotionTypeName;
    std::string reActiveTimeSec = "600";  // before a dismissed promotion may open by itself again
    std::string redirectPageCode;
    std::string redirectPageName;
    PromotionFilesContainer urlFiles;
    PromotionBasicDetail detail;
    std::string haveBanner;
    std::string havePopUp;
    std::string noticeIcon;
    RemotePosition buttonPosition;
    std::string buttonText;
    std::string buttonTextColor = "0000000";
    std::string ignoreAutorun = "false";  // "true": the popup never opens by itself
    std::string alwaysExist = "false";    // "true": the promotion stays after it was used
    void Read(quill::data::JsonReader& reader);
};

// The reply also carries "success"; the record keeps no member for it.
class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string sysDate;  // the server's time now
    std::string playerType;
    std::string refreshTimeMin;
    std::vector<PromotionInfo> promotion;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::PromotionInfoReply
