/*
 * Implements a reader that copies members of a JSON object into fields and describes values that
 * do not fit. Lookups go through Find, and Expect adds a check of the kind for objects and arrays.
 * Nested readers link to their parent: problem text is stored in the outermost reader, and paths
 * are assembled by walking up the same links.
 */
#include "platform/data/json_reader.h"

namespace quill::data {
namespace {

std::string_view KindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::null: return "null";
        // Numbers and booleans count as text too, because the reader accepts each scalar where
        // text is wanted.
        default: return "text";
    }
}

std::string Found(std::string_view wanted, const Json& value) {
    return "expected " + std::string(wanted) + ", found " + std::string(KindName(value));
}

}  // namespace

bool ScalarText(const Json& value, std::string& text) {
    switch (value.type()) {
        case Json::value_t::string: text = value.get_ref<const std::string&>(); return true;
        case Json::value_t::boolean: text = *value.get_ptr<const Json::boolean_t*>() ? "true" : "false"; return true;
        case Json::value_t::number_integer: text = std::to_string(*value.get_ptr<const Json::number_integer_t*>()); return true;
        case Json::value_t::number_unsigned: text = std::to_string(*value.get_ptr<const Json::number_unsigned_t*>()); return true;
        // Trees from ParseJson hold no floats, as it stores them as strings; this serves values
        // built in other ways.
        case Json::value_t::number_float: text = WriteJson(value); return true;
        // `text` is untouched here, which lets ReadText keep a field's default.
        default: return false;
    }
}

JsonReader::JsonReader(const Json& value) : JsonReader(value, nullptr, {}, -1) {}

JsonReader::JsonReader(const Json& value, JsonReader* parent, std::string_view name, int index)
    : _object(value.is_object() ? &value : nullptr), _parent(parent), _name(name), _index(index) {
    if (_object == nullptr) {
        const std::string path = Path();
        Root()._problem = (path.empty() ? std::string("value") : path) + ": " + Found("an object", value);
    }
}

const JsonReader& JsonReader::Root() const { return _parent == nullptr ? *this : _parent->Root(); }
JsonReader& JsonReader::Root() { return _parent == nullptr ? *this : _parent->Root(); }

// Path and MemberPath call each other up the chain. For "amount" in the reader of element 2 of
// "assets", the parent supplies "assets[2]" and ".amount" is appended; the outermost reader
// contributes an empty path.
std::string JsonReader::Path() const { return _parent == nullptr ? std::string() : _parent->MemberPath(_name, _index); }

std::string JsonReader::MemberPath(std::string_view member, int index) const {
    std::string path = Path();
    if (!path.empty()) path += '.';
    path += member;
    if (index >= 0) {
        path += '[';
        path += std::to_string(index);
        path += ']';
    }
    return path;
}

void JsonReader::Report(std::string_view member, int index, std::string_view what) {
    JsonReader& root = Root();
    if (root._problem.empty()) root._problem = MemberPath(member, index) + ": " + std::string(what);
}

const Json* JsonReader::Find(std::string_view name) const {
    // A reader over something other than an object finds no members, so its fields keep their
    // defaults.
    if (_object == nullptr) return nullptr;
    const auto it = _object->find(name);
    return it == _object->end() || it->is_null() ? nullptr : &*it;
}

bool JsonReader::HasObject(std::string_view name) const {
    const Json* member = Find(name);
    return member != nullptr && member->is_object();
}

bool JsonReader::HasArray(std::string_view name) const {
    const Json* member = Find(name);
    return member != nullptr && member->is_array();
}

const Json* JsonReader::Expect(std::string_view name, Json::value_t kind) {
    const Json* member = Find(name);
    // Null is returned for a missing member as well as for a wrong kind, but only the latter is
    // reported.
    if (member == nullptr || member->type() == kind) return member;
    Report(name, -1, Found(kind == Json::value_t::object ? "an object" : "an array", *member));
    return nullptr;
}

std::string JsonReader::Text(std::string_view name, std::string_view fallback) {
    std::string text(fallback);
    ReadText(name, text);
    return text;
}

void JsonReader::ReadText(std::string_view name, std::string& field) {
    const Json* member = Find(name);
    if (member != nullptr && !ScalarText(*member, field)) Report(name, -1, Found("text", *member));
}

void JsonReader::ReadTexts(std::string_view name, std::vector<std::string>& field) {
    ReadElements(name, field, [&](const Json& element, std::string& text, int index) {
        // An element that is not a scalar is reported with its index and stays "", so later
        // elements keep their positions.
        if (!ScalarText(element, text)) Report(name, index, Found("text", element));
    });
}

}  // namespace quill::data
