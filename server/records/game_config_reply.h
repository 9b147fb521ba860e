#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/records/data_api_base.h"

// The game-config document: app versions, the update address and the maintenance notice. The
// request class names these records `SpecialDate`, `RegularDate`, `Maintenance` and `ResponseData`.
namespace Quillamor::API {

struct APIGetGameConfigSpecialDate {
    std::string date;
    std::string title;
    std::string message;
    void Read(quill::data::JsonReader& reader);
};

struct APIGetGameConfigRegularDate {
    std::string type;
    std::string date;
    std::string title;
    std::string message;
    void Read(quill::data::JsonReader& reader);
};

struct APIGetGameConfigMaintenance {
    std::string isMaintenance;  // "true" while the server is in maintenance
    std::string title;
    std::string message;
    void Read(quill::data::JsonReader& reader);
};

class APIGetGameConfigResponseData : public Data::API::DataAPIBase {
public:
    std::vector<APIGetGameConfigSpecialDate> specialDate;
    std::vector<APIGetGameConfigRegularDate> regularDate;
    std::string androidGameConfigAssetBundlePath;
    std::string iOSgameConfigAssetBundlePath;
    std::string iOSMinSupportVersion;
    std::string iOSCurrentSupportVersion;
    std::string androidMinSupportVersion;
    std::string androidCurrentSupportVersion;
    std::string iOSAppUpdateURL;
    std::string androidAppUpdateURL;
    APIGetGameConfigMaintenance maintenance;  // empty without the member: no maintenance

    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
