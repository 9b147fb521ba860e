#include "server/records/create_mini_game_bonus_reply.h"

namespace Quillamor::API::CreateMiniGameBonusReply {

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"rewardAmount", &rewardAmount}, {"success", &success}});
}

}  // namespace Quillamor::API::CreateMiniGameBonusReply
