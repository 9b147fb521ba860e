#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/records/data_api_base.h"

// The development requests' replies: a casino's reel strips and its scatter and bonus counts
// (`APIGetCasino.ResponseData`), and a room's (`APIGetGame.ResponseData`).
namespace Quillamor::API {

struct APIGetCasinoSymbolCount {
    std::string id;
    std::string qty;
    void Read(quill::data::JsonReader& reader);
};

struct APIGetCasinoReel {
    std::vector<std::string> line;
    void Read(quill::data::JsonReader& reader);
};

// The part both replies share.
struct APIGetCasinoReels {
    std::vector<APIGetCasinoSymbolCount> scatter;
    std::vector<APIGetCasinoSymbolCount> bonus;
    std::vector<APIGetCasinoReel> reel;
    void ReadReels(quill::data::JsonReader& reader);
};

class APIGetCasinoResponseData : public Data::API::DataAPIBase, public APIGetCasinoReels {
public:
    std::string minChipAmount;
    std::string casinoVer;
    std::string casinoName;
    std::string minLevelNumber;
    std::string success;
    std::string casinoAssetBundlePath;
    std::string casinoId;
    void Read(quill::data::JsonReader& reader);
};

class APIGetGameResponseData : public Data::API::DataAPIBase, public APIGetCasinoReels {
public:
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
