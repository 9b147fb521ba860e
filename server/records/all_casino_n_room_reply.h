#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the casino list (`APIGetAllCasinoNRoom`): the casinos with their rooms.
namespace Quillamor::API::AllCasinoNRoomReply {

struct Rooms {
    std::string tournament;  // "true": a tournament room
    std::string minChipAmount;
    std::string minBetAmount;
    std::vector<std::string> betPayLineAmount;  // the bets per line to choose from
    std::string maxLevelNumber;
    std::string maxBetAmount;
    std::string roomId;
    std::string maxLevelExp;
    std::string minLevelExp;
    std::string jackpot;  // "true": the room shows the jackpot mark
    std::vector<std::string> betPayLine;  // the line counts to choose from
    std::string minLevelNumber;
    void Read(quill::data::JsonReader& reader);
};

struct Casinos {
    std::string minChipAmount;
    std::string casinoVer;
    std::string casinoName;
    std::string minLevelNumber;  // the player level that unlocks the casino
    std::vector<Rooms> rooms;
    std::string casinoId;
    std::string casinoType;  // the lobby row the tile goes in
    std::string casinoMaxBetPayLine;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::vector<Casinos> casinos;
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::AllCasinoNRoomReply
