#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the game-config document (`APIGetGameConfig`): app versions, the update address
// and the maintenance notice.
namespace Quillamor::API::GameConfigReply {

struct SpecialDate {
    std::string date;
    std::string title;
    std::string message;
    void Read(quill::data::JsonReader& reader);
};

struct RegularDate {
    std::string type;
    std::string date;
    std::string title;
    std::string message;
    void Read(quill::data::JsonReader& reader);
};

struct Maintenance {
    std::string isMaintenance;  // "true" while the server is in maintenance
    std::string title;
    std::string message;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::vector<SpecialDate> specialDate;
    std::vector<RegularDate> regularDate;
    std::string androidGameConfigAssetBundlePath;
    std::string iOSgameConfigAssetBundlePath;
    std::string iOSMinSupportVersion;
    std::string iOSCurrentSupportVersion;
    std::string androidMinSupportVersion;
    std::string androidCurrentSupportVersion;
    std::string iOSAppUpdateURL;
    std::string androidAppUpdateURL;
    Maintenance maintenance;  // empty without the member: no maintenance

    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::GameConfigReply
