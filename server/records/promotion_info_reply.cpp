#include "server/records/promotion_info_reply.h"

#include "core/settings/common.h"
#include "platform/data/try_parse.h"
#include "server/records/record_reading.h"

namespace Quillamor::API::PromotionInfoReply {

void PromotionFilesContainer::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"popUpBgImg", &popUpBgImg},
                           {"popUpBtnImg", &popUpBtnImg},
                           {"bgMusic", &bgMusic},
                           {"bannerImg", &bannerImg}});
}

quill::net::Url PromotionFilesContainer::FileUrl(std::string_view path) {
    if (path.empty()) return quill::net::Url::Refused("the promotion names no file");
    std::string url = quill::net::JoinUrl(Common::API_HOST_URL, path);
    if (!quill::net::StaysOnHost(url, Common::API_HOST_URL))
        return quill::net::Url::Refused("promotion file '" + std::string(path) + "' leaves the REST host");
    return quill::net::Url(std::move(url));
}

void PromotionBasicDetail::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"productId", &productId}, {"startDate", &startDate}, {"endDate", &endDate}});
    reader.ReadTexts("playerGiftId", playerGiftId);
    reader.ReadText("sortKey", sortKey);
    ReadRecords(reader, "asset", asset);
    reader.ReadText("toPromotionId", toPromotionId);
}

quill::engine::Vec3 RemotePosition::position() const {
    float x = 0;
    float y = 0;
    quill::data::TryParse(posX, x);
    quill::data::TryParse(posY, y);
    return {x, y, 0};
}

void RemotePosition::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"posX", &posX}, {"posY", &posY}});
}

void PromotionInfo::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"promotionId", &promotionId},
                           {"promotionName", &promotionName},
                           {"promotionTypeCode", &promotionTypeCode},
                           {"promotionTypeName", &promotionTypeName},
                           {"reActiveTimeSec", &reActiveTimeSec},
                           {"redirectPageCode", &redirectPageCode},
                           {"redirectPageName", &redirectPageName}});
    ReadRecord(reader, "urlFiles", urlFiles);
    ReadRecord(reader, "detail", detail);
    reader.ReadTextFields({{"haveBanner", &haveBanner}, {"havePopUp", &havePopUp}, {"noticeIcon", &noticeIcon}});
    ReadRecord(reader, "buttonPosition", buttonPosition);
    reader.ReadTextFields({{"buttonText", &buttonText},
                           {"buttonTextColor", &buttonTextColor},
                           {"ignoreAutorun", &ignoreAutorun},
                           {"alwaysExist", &alwaysExist}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"sysDate", &sysDate}, {"playerType", &playerType}, {"refreshTimeMin", &refreshTimeMin}});
    ReadRecords(reader, "promotion", promotion);
}

}  // namespace Quillamor::API::PromotionInfoReply
