#include "server/records/api_success_response_data.h"

namespace Quillamor::API {

void APISuccessResponseData::Read(quill::data::JsonReader& reader) { reader.ReadText("success", success); }

}  // namespace Quillamor::API
