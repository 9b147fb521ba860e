#include "server/records/piggy_bank_reply.h"

namespace Quillamor::API::PiggyBankReply {

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"success", &success},
                           {"vpAmount", &vpAmount},
                           {"productId", &productId},
                           {"chipAmount", &chipAmount},
                           {"productPrice", &productPrice},
                           {"full", &full}});
}

}  // namespace Quillamor::API::PiggyBankReply
