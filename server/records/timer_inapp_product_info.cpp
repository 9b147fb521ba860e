#include "server/records/timer_inapp_product_info.h"

#include "server/records/record_reading.h"

void TimerInappProductInfo_Product::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"ios_product_id", &ios_product_id},
                           {"endDate", &endDate},
                           {"android_product_id", &android_product_id},
                           {"productType", &productType}});
}

void TimerInappProductInfo::Read(quill::data::JsonReader& reader) {
    Quillamor::API::ReadRecords(reader, "product", product);
    reader.ReadText("sysdate", sysdate);
}
