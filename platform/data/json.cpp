#include "platform/data/json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace quill::data {
namespace {

// A strict reader of RFC 8259 JSON that builds the document as it goes, one pass over the text:
// strings are copied in runs rather than character by character, and no token is kept apart from
// the tree. Arrays and objects open at once are counted, so nesting past kMaxJsonDepth is refused
// before it is built (and the reader's own recursion stays as shallow).
class JsonTextReader {
public:
    JsonTextReader(std::string_view text, JsonFractions fractions)
        : _begin(text.data()), _p(text.data()), _end(text.data() + text.size()), _fractions(fractions) {}

    bool Document(Json& root) {
        constexpr std::string_view kBom = "\xEF\xBB\xBF";
        if (std::string_view(_p, static_cast<size_t>(_end - _p)).starts_with(kBom)) _p += kBom.size();
        SkipBlanks();
        if (!Value(root)) return false;
        SkipBlanks();
        return _p == _end || Unexpected("expected end of input");
    }

    const std::string& Error() const { return _error; }

private:
    bool Value(Json& out) {
        if (_p == _end) return Unexpected("expected a value");
        switch (*_p) {
            case '{': return Object(out);
            case '[': return Array(out);
            case '"': return StringValue(out);
            case 't': return Literal("true", out, true);
            case 'f': return Literal("false", out, false);
            case 'n': return Literal("null", out, nullptr);
            default: return Number(out);
        }
    }

    bool Open() {
        if (++_depth <= kMaxJsonDepth) return true;
        _error = "arrays and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }

    bool Object(Json& out) {
        if (!Open()) return false;
        ++_p;
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        SkipBlanks();
        if (Take('}')) return Close();
        std::string key;
        do {
            SkipBlanks();
            if (_p == _end || *_p != '"') return Unexpected("expected a member name");
            key.clear();
            if (!String(key)) return false;
            SkipBlanks();
            if (!Take(':')) return Unexpected("expected ':'");
            SkipBlanks();
            Json& member = Member(members, key);
            if (!Value(member)) return false;
            SkipBlanks();
        } while (Take(','));
        return Take('}') ? Close() : Unexpected("expected ',' or '}'");
    }

    static constexpr size_t kPendingReserve = 32;

    // The member named `key`, null; a name given twice keeps its last value. Placed with the end
    // as the hint: a name past the last one so far goes in after one comparison, any other is
    // searched for.
    static Json& Member(Json::object_t& members, std::string& key) {
        Json& member = members.emplace_hint(members.end(), std::move(key), nullptr)->second;
        member = nullptr;
        return member;
    }

    // The elements wait on _pending until the array is closed, so that it is built at its size
    // in one allocation rather than grown element by element.
    bool Array(Json& out) {
        if (!Open()) return false;
        ++_p;
        if (_pending.capacity() == 0) _pending.reserve(kPendingReserve);
        const size_t first = _pending.size();
        SkipBlanks();
        if (!Take(']')) {
            do {
                SkipBlanks();
                Json element;
                if (!Value(element)) return false;
                _pending.push_back(std::move(element));
                SkipBlanks();
            } while (Take(','));
            if (!Take(']')) return Unexpected("expected ',' or ']'");
        }
        const auto begin = _pending.begin() + static_cast<std::ptrdiff_t>(first);
        out = Json::array_t(std::make_move_iterator(begin), std::make_move_iterator(_pending.end()));
        _pending.erase(begin, _pending.end());
        return Close();
    }

    bool Close() {
        --_depth;
        return true;
    }

    // At the opening quote: the string is made from its first run of plain characters at that
    // run's length, which for most strings is the whole of them.
    bool StringValue(Json& out) {
        const char* run = ++_p;
        SkipPlain();
        out = Json::string_t(run, static_cast<size_t>(_p - run));
        return StringRest(out.get_ref<Json::string_t&>());
    }

    // At the opening quote; appends the decoded text to `out` and stops past the closing one.
    bool String(std::string& out) {
        const char* run = ++_p;
        SkipPlain();
        out.append(run, static_cast<size_t>(_p - run));
        return StringRest(out);
    }

    // Past a run of plain characters: the closing quote, or escapes and multi-byte characters
    // each followed by the next run.
    bool StringRest(std::string& out) {
        for (;;) {
            if (_p == _end) return Unexpected("missing closing quote");
            if (*_p == '"') {
                ++_p;
                return true;
            }
            if (!Special(out)) return false;
            const char* run = _p;
            SkipPlain();
            out.append(run, static_cast<size_t>(_p - run));
        }
    }

    // One escape or multi-byte character, appended decoded.
    bool Special(std::string& out) {
        const auto c = static_cast<unsigned char>(*_p);
        if (c == '\\') return Escape(out);
        if (c < 0x20) return Unexpected("control character in a string; it must be escaped");
        return Utf8Sequence(out) || Unexpected("invalid UTF-8 in a string");
    }

    void SkipPlain() {
        SkipPlainWords();
        while (_p != _end && IsPlain(static_cast<unsigned char>(*_p))) ++_p;
    }

    static bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

    // Steps over plain characters eight at a time, stopping at the first word that holds any
    // other (the byte loop then finds which).
    void SkipPlainWords() {
        constexpr uint64_t kOnes = 0x0101010101010101;
        constexpr uint64_t kHighs = 0x8080808080808080;
        auto anyBelow = [](uint64_t word, uint64_t n) { return (word - kOnes * n) & ~word & kHighs; };
        while (_end - _p >= 8) {
            uint64_t word = 0;
            std::memcpy(&word, _p, sizeof word);
            const uint64_t special = anyBelow(word, 0x20) | anyBelow(word ^ (kOnes * '"'), 1) |
                                     anyBelow(word ^ (kOnes * '\\'), 1) | (word & kHighs);
            if (special != 0) return;
            _p += 8;
        }
    }

    // One well-formed multi-byte UTF-8 sequence (no overlong forms, surrogates or code points past
    // U+10FFFF), copied as it is.
    bool Utf8Sequence(std::string& out) {
        const auto* s = reinterpret_cast<const unsigned char*>(_p);
        const auto left = static_cast<size_t>(_end - _p);
        auto cont = [&](size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
            return i < left && s[i] >= low && s[i] <= high;
        };
        size_t length = 0;
        if (s[0] >= 0xC2 && s[0] <= 0xDF) {
            length = cont(1) ? 2 : 0;
        } else if (s[0] >= 0xE0 && s[0] <= 0xEF) {
            const unsigned char low = s[0] == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = s[0] == 0xED ? 0x9F : 0xBF;
            length = cont(1, low, high) && cont(2) ? 3 : 0;
        } else if (s[0] >= 0xF0 && s[0] <= 0xF4) {
            const unsigned char low = s[0] == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = s[0] == 0xF4 ? 0x8F : 0xBF;
            length = cont(1, low, high) && cont(2) && cont(3) ? 4 : 0;
        }
        if (length == 0) return false;
        out.append(_p, length);
        _p += length;
        return true;
    }

    bool Escape(std::string& out) {
        if (_end - _p < 2) return Unexpected("unfinished escape");
        const char kind = _p[1];
        _p += 2;
        switch (kind) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': return UnicodeEscape(out);
            default: --_p; return Unexpected("invalid escape");
        }
    }

    bool Hex4(uint32_t& value) {
        if (_end - _p < 4) return false;
        auto [end, ec] = std::from_chars(_p, _p + 4, value, 16);
        if (ec != std::errc() || end != _p + 4) return false;
        _p += 4;
        return true;
    }

    // Past "\u": one code point, a surrogate pair taken together.
    bool UnicodeEscape(std::string& out) {
        uint32_t code = 0;
        if (!Hex4(code)) return Unexpected("\\u must be followed by four hex digits");
        if (code >= 0xDC00 && code <= 0xDFFF) return Unexpected("a low surrogate without a high one");
        if (code >= 0xD800 && code <= 0xDBFF) {
            uint32_t low = 0;
            if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') return Unexpected("a high surrogate without a low one");
            _p += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return Unexpected("a high surrogate without a low one");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(code, out);
        return true;
    }

    static void AppendUtf8(uint32_t code, std::string& out) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    template <class Value>
    bool Literal(std::string_view word, Json& out, Value value) {
        if (std::string_view(_p, static_cast<size_t>(_end - _p)).substr(0, word.size()) != word) {
            return Unexpected("invalid literal");
        }
        _p += word.size();
        out = value;
        return true;
    }

    size_t Digits() {
        const char* start = _p;
        while (_p != _end && *_p >= '0' && *_p <= '9') ++_p;
        return static_cast<size_t>(_p - start);
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?; an integer that fits 64 bits is a number, any
    // other number is kept as its text (AsText) or a double (AsDouble).
    bool Number(Json& out) {
        const char* start = _p;
        const bool negative = Take('-');
        if (_p == _end || *_p < '0' || *_p > '9') return Unexpected("invalid literal");
        if (*_p == '0') {
            ++_p;
        } else {
            Digits();
        }
        bool integral = true;
        if (Take('.')) {
            integral = false;
            if (Digits() == 0) return Unexpected("expected a digit after '.'");
        }
        if (_p != _end && (*_p == 'e' || *_p == 'E')) {
            ++_p;
            integral = false;
            if (!Take('+')) Take('-');
            if (Digits() == 0) return Unexpected("expected a digit in the exponent");
        }
        if (integral && Integer(start, negative, out)) return true;
        return Fraction(std::string(start, _p), out);
    }

    bool Integer(const char* start, bool negative, Json& out) {
        if (negative) {
            int64_t value = 0;
            auto [end, ec] = std::from_chars(start, _p, value);
            if (ec != std::errc() || end != _p) return false;
            out = value;
        } else {
            uint64_t value = 0;
            auto [end, ec] = std::from_chars(start, _p, value);
            if (ec != std::errc() || end != _p) return false;
            out = value;
        }
        return true;
    }

    bool Fraction(std::string source, Json& out) {
        const double value = std::strtod(source.c_str(), nullptr);
        if (!std::isfinite(value)) return Unexpected("number overflow parsing '" + source + "'");
        if (_fractions == JsonFractions::AsText) {
            out = std::move(source);
        } else {
            out = value;
        }
        return true;
    }

    bool Take(char c) {
        if (_p == _end || *_p != c) return false;
        ++_p;
        return true;
    }

    void SkipBlanks() {
        while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
    }

    // Says where the text stopped fitting: the line and column of the character at fault.
    bool Unexpected(const std::string& what) {
        size_t line = 1;
        const char* lineStart = _begin;
        for (const char* c = _begin; c < _p; ++c) {
            if (*c == '\n') {
                ++line;
                lineStart = c + 1;
            }
        }
        const size_t column = static_cast<size_t>(_p - lineStart) + 1;
        std::string found = _p == _end ? "end of input" : "'" + std::string(1, *_p) + "'";
        _error = "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                 ": syntax error - unexpected " + found + "; " + what;
        return false;
    }

    const char* _begin;
    const char* _p;
    const char* _end;
    JsonFractions _fractions;
    int _depth = 0;
    std::vector<Json> _pending;  // elements of the arrays still open, outermost first
    std::string _error;
};

}  // namespace

Result<Json> ParseJson(std::string_view text, JsonFractions fractions) {
    Json root;
    JsonTextReader reader(text, fractions);
    if (!reader.Document(root)) return Result<Json>::Fail(reader.Error());
    return Result<Json>::Ok(std::move(root));
}

void ReleaseJson(Json& value, int limit) {
    if (!value.is_structured() || limit <= 0) return;
    if (value.is_array()) {
        for (Json& item : value.get_ref<Json::array_t&>()) ReleaseJson(item, limit - 1);
        value.get_ref<Json::array_t&>().clear();
    } else {
        for (auto& [name, member] : value.get_ref<Json::object_t&>()) ReleaseJson(member, limit - 1);
        value.get_ref<Json::object_t&>().clear();
    }
}

bool NestsWithin(const Json& value, int limit) {
    if (!value.is_structured()) return true;
    if (limit <= 0) return false;
    for (const Json& item : value)
        if (!NestsWithin(item, limit - 1)) return false;
    return true;
}

}  // namespace quill::data
