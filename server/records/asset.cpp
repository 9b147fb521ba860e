#include "server/records/asset.h"

void Asset::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"amount", &amount}, {"typeName", &typeName}, {"typeSubCode", &typeSubCode}, {"typeCode", &typeCode}});
}
