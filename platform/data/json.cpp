#include "platform/data/json.h"

#include <string>
#include <utility>
#include <vector>

namespace quill::data {
namespace {

// Builds the document from the parser's events (the library's own builder would turn every
// fractional number into a double).
class DocumentBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    DocumentBuilder(Json& root, JsonFractions fractions) : _root(root), _fractions(fractions) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(number_integer_t value) { return Put(value); }
    bool number_unsigned(number_unsigned_t value) { return Put(value); }
    bool number_float(number_float_t value, const string_t& source) {
        return _fractions == JsonFractions::AsText ? Put(source) : Put(value);
    }
    bool string(string_t& value) { return Put(std::move(value)); }
    bool binary(binary_t& value) { return Put(std::move(value)); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool key(string_t& name) {
        _member = &_open.back()->get_ref<Json::object_t&>()[std::move(name)];
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        std::string_view what = error.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        const size_t tagEnd = what.find("] ");
        _error = std::string(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
        return false;
    }

    const std::string& Error() const { return _error; }

private:
    template <class Value>
    bool Put(Value&& value) {
        _last = Slot();
        *_last = Json(std::forward<Value>(value));
        return true;
    }

    // Where the next value goes: the root, the end of the open array, or the member just named.
    Json* Slot() {
        if (_open.empty()) return &_root;
        Json& parent = *_open.back();
        if (parent.is_array()) return &parent.get_ref<Json::array_t&>().emplace_back();
        return _member;
    }

    bool Open(Json::value_t type) {
        if (_open.size() == kMaxJsonDepth) {
            _error = "arrays and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        Put(type);
        _open.push_back(_last);
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json& _root;
    JsonFractions _fractions;
    std::vector<Json*> _open;
    Json* _member = nullptr;
    Json* _last = nullptr;
    std::string _error;
};

}  // namespace

Result<Json> ParseJson(std::string_view text, JsonFractions fractions) {
    Json root;
    DocumentBuilder builder(root, fractions);
    const bool ok = Json::sax_parse(text.data(), text.data() + text.size(), &builder, nlohmann::json::input_format_t::json,
                                    /*strict=*/true, /*ignore_comments=*/false);
    if (!ok) return Result<Json>::Fail(builder.Error());
    return Result<Json>::Ok(std::move(root));
}

bool NestsWithin(const Json& value, int limit) {
    if (!value.is_structured()) return true;
    if (limit <= 0) return false;
    for (const Json& item : value)
        if (!NestsWithin(item, limit - 1)) return false;
    return true;
}

}  // namespace quill::data
