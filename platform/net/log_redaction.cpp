#include "platform/net/log_redaction.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/net/url.h"

namespace quill::net {
namespace {

// A part of the text that is replaced by the mask: [begin, end).
struct Span {
    size_t begin = 0;
    size_t end = 0;
};

std::string JsonEscaped(std::string_view value, bool asciiOnly) {
    std::string quoted = nlohmann::json(std::string(value)).dump(-1, ' ', asciiOnly, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string LowerHex(std::string encoded) {
    for (size_t i = 0; i + 2 < encoded.size(); ++i) {
        if (encoded[i] == '%') {
            encoded[i + 1] = static_cast<char>(std::tolower(static_cast<unsigned char>(encoded[i + 1])));
            encoded[i + 2] = static_cast<char>(std::tolower(static_cast<unsigned char>(encoded[i + 2])));
        }
    }
    return encoded;
}

// The forms a value takes in URLs, form bodies and JSON texts.
std::vector<std::string> Forms(std::string_view value) {
    std::string percent = PercentEncode(value);
    std::string json = JsonEscaped(value, false);
    return {std::string(value), percent, LowerHex(percent), Replaced(percent, "%20", "+"), json,
            JsonEscaped(value, true), Replaced(json, "/", "\\/")};
}

// The text with each span (in order, not overlapping) replaced by the mask, built in one go.
std::string Masked(std::string_view text, const std::vector<Span>& spans) {
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (const Span& span : spans) {
        out.append(text.substr(copied, span.begin - copied)).append(LogRedactor::kMask);
        copied = span.end;
    }
    return out.append(text.substr(copied));
}

// Where the patterns occur, in text order. Patterns come longest first, and each takes its
// occurrences from left to right where no earlier pattern took any of the characters, so a secret
// inside a longer one is masked with it.
std::vector<Span> SecretSpans(std::string_view text, const std::vector<std::string>& patterns) {
    std::vector<Span> spans;
    std::vector<bool> taken;
    for (const std::string& pattern : patterns) {
        for (size_t at = text.find(pattern); at != std::string_view::npos;) {
            if (taken.empty()) taken.resize(text.size());
            const size_t end = at + pattern.size();
            if (std::find(taken.begin() + at, taken.begin() + end, true) != taken.begin() + end) {
                at = text.find(pattern, at + 1);
                continue;
            }
            std::fill(taken.begin() + at, taken.begin() + end, true);
            spans.push_back({at, end});
            at = text.find(pattern, end);
        }
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    return spans;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

// End of a query or form value starting at i.
size_t QueryValueEnd(std::string_view text, size_t i) {
    while (i < text.size() && text[i] != '&' && text[i] != '#' && text[i] != '"' && text[i] != '\'' &&
           !std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    return i;
}

// JSON quotes a name or string with `"`; JSON carried inside a JSON string with `\"`.
constexpr std::string_view kQuotes[] = {"\\\"", "\""};

bool HasAt(std::string_view text, size_t at, std::string_view part) { return text.compare(at, part.size(), part) == 0; }

// The quote around the name at [at, after), or empty when it is not quoted.
std::string_view QuoteAround(std::string_view text, size_t at, size_t after) {
    for (std::string_view quote : kQuotes) {
        if (at >= quote.size() && HasAt(text, at - quote.size(), quote) && HasAt(text, after, quote)) return quote;
    }
    return {};
}

// Where a string that starts at i ends: at its closing quote, or at the close of the string around
// it when that comes first. Behind a closing `"` stand an even number of backslashes; behind a
// closing `\"` one more than a multiple of four (the quote's own, and escaped pairs of escaped
// backslashes).
size_t StringEnd(std::string_view text, size_t i, std::string_view quote) {
    for (size_t q = text.find('"', i); q != std::string_view::npos; q = text.find('"', q + 1)) {
        size_t backslashes = 0;
        while (q - backslashes > i && text[q - backslashes - 1] == '\\') ++backslashes;
        if (backslashes % 2 == 0) return q;
        if (quote.size() == 2 && backslashes % 4 == 1) return q - 1;
    }
    return text.size();
}

// A JSON value starting at i: past the closing quote of a string, else up to the next delimiter.
Span JsonValueSpan(std::string_view text, size_t i, std::string_view quote) {
    if (HasAt(text, i, quote)) return {i + quote.size(), StringEnd(text, i + quote.size(), quote)};
    size_t end = i;
    while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']' &&
           !std::isspace(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return {i, end};
}

size_t SkipBlanks(std::string_view text, size_t i) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

// The value of the field whose name lies at [at, at + name size): a JSON member ("name": value,
// also with \" quotes inside a JSON string) or a query or form field (name=value); nothing when
// the name stands there as plain text.
std::optional<Span> FieldValueAt(std::string_view text, size_t at, std::string_view name) {
    const size_t after = at + name.size();
    if (std::string_view quote = QuoteAround(text, at, after); !quote.empty()) {
        const size_t colon = SkipBlanks(text, after + quote.size());
        if (colon >= text.size() || text[colon] != ':') return std::nullopt;
        return JsonValueSpan(text, SkipBlanks(text, colon + 1), quote);
    }
    if ((at == 0 || !IsNameChar(text[at - 1])) && after < text.size() && text[after] == '=')
        return Span{after + 1, QueryValueEnd(text, after + 1)};
    return std::nullopt;
}

// Where the values of the fields lie, in one pass from left to right: at each place the first
// name found there in the set's order is tried, and a masked value is never searched again.
std::vector<Span> FieldSpans(std::string_view text, const std::set<std::string>& fields) {
    const std::vector<std::string_view> names(fields.begin(), fields.end());
    std::vector<size_t> next(names.size());
    for (size_t i = 0; i < names.size(); ++i) next[i] = text.find(names[i]);
    std::vector<Span> spans;
    for (;;) {
        const size_t i = static_cast<size_t>(std::min_element(next.begin(), next.end()) - next.begin());
        if (i == next.size() || next[i] == std::string_view::npos) return spans;
        const size_t at = next[i];
        const std::optional<Span> value = FieldValueAt(text, at, names[i]);
        next[i] = text.find(names[i], at + 1);
        if (!value) continue;
        spans.push_back(*value);
        for (size_t j = 0; j < names.size(); ++j)
            if (next[j] < value->end) next[j] = text.find(names[j], value->end);
    }
}

}  // namespace

void LogRedactor::AddSecret(std::string_view value) {
    if (value.empty()) return;
    for (auto& form : Forms(value)) {
        if (std::find(_patterns.begin(), _patterns.end(), form) == _patterns.end()) _patterns.push_back(std::move(form));
    }
    std::stable_sort(_patterns.begin(), _patterns.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

void LogRedactor::AddSecretField(std::string_view name) {
    if (!name.empty()) _fields.emplace(name);
}

std::string LogRedactor::Redact(std::string_view text) const {
    const std::vector<Span> secrets = SecretSpans(text, _patterns);
    if (secrets.empty()) return Masked(text, FieldSpans(text, _fields));
    const std::string withoutSecrets = Masked(text, secrets);
    return Masked(withoutSecrets, FieldSpans(withoutSecrets, _fields));
}

}  // namespace quill::net
