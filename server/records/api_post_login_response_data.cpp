#include "server/records/api_post_login_response_data.h"

namespace Quillamor::API {

void APIPostLoginResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"refresh_token_type", &refresh_token_type},
                           {"access_token_type", &access_token_type},
                           {"refresh_token", &refresh_token},
                           {"success", &success},
                           {"access_token", &access_token}});
}

}  // namespace Quillamor::API
