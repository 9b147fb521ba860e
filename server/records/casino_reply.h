#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the casino development request (`APIGetCasino`): a casino's reel strips and its
// scatter and bonus counts.
namespace Quillamor::API::CasinoReply {

struct SymbolCount {
    std::string id;
    std::string qty;
    void Read(quill::data::JsonReader& reader);
};

struct Reel {
    std::vector<std::string> line;
    void Read(quill::data::JsonReader& reader);
};

// The part the casino's and a room's reply (`GameReply`) share.
struct Reels {
    std::vector<SymbolCount> scatter;
    std::vector<SymbolCount> bonus;
    std::vector<Reel> reel;
    void ReadReels(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase, public Reels {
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

}  // namespace Quillamor::API::CasinoReply
