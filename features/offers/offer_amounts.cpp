#include "features/offers/offer_amounts.h"

#include "platform/data/try_parse.h"

namespace Quillamor::UIs {

quill::data::Decimal AmountOrZero(std::string_view text) {
    quill::data::Decimal value;
    return quill::data::TryParse(text, value) ? value : quill::data::Decimal();
}

void ShowAmount(const quill::engine::Ref<quill::ui::Text>& text, std::string_view amount) {
    if (text) text->text = AmountOrZero(amount).ToStringN(0);
}

}  // namespace Quillamor::UIs
