#pragma once

#include <string>
#include <string_view>

#include "platform/data/decimal.h"
#include "platform/engine/field_visitor.h"

// A decimal field kept as its text, so templates and presets read and write it without loss.
inline void DecimalField(quill::engine::FieldVisitor& v, std::string_view name, quill::data::Decimal& value) {
    std::string text = value.ToString();
    v(name, text);
    value = quill::data::Decimal::Parse(text).value_or(quill::data::Decimal());
}
