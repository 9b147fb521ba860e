#include "server/records/api_create_mini_game_bonus_response_data.h"

namespace Quillamor::API {

void APICreateMiniGameBonusResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"rewardAmount", &rewardAmount}, {"success", &success}});
}

}  // namespace Quillamor::API
