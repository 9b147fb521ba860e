#include "platform/net/log_redaction.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/net/url.h"

namespace quill::net {
namespace {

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

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

// End of a query or form value starting at i.
size_t QueryValueEnd(const std::string& text, size_t i) {
    while (i < text.size() && text[i] != '&' && text[i] != '#' && text[i] != '"' && text[i] != '\'' &&
           !std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    return i;
}

// JSON quotes a name or string with `"`; JSON carried inside a JSON string with `\"`.
constexpr std::string_view kQuotes[] = {"\\\"", "\""};

bool HasAt(const std::string& text, size_t at, std::string_view part) { return text.compare(at, part.size(), part) == 0; }

// The quote around the name at [at, after), or empty when it is not quoted.
std::string_view QuoteAround(const std::string& text, size_t at, size_t after) {
    for (std::string_view quote : kQuotes) {
        if (at >= quote.size() && HasAt(text, at - quote.size(), quote) && HasAt(text, after, quote)) return quote;
    }
    return {};
}

// Where a string that starts at i ends: at its closing quote, or at the close of the string around
// it when that comes first. Behind a closing `"` stand an even number of backslashes; behind a
// closing `\"` one more than a multiple of four (the quote's own, and escaped pairs of escaped
// backslashes).
size_t StringEnd(const std::string& text, size_t i, std::string_view quote) {
    for (size_t q = text.find('"', i); q != std::string::npos; q = text.find('"', q + 1)) {
        size_t backslashes = 0;
        while (q - backslashes > i && text[q - backslashes - 1] == '\\') ++backslashes;
        if (backslashes % 2 == 0) return q;
        if (quote.size() == 2 && backslashes % 4 == 1) return q - 1;
    }
    return text.size();
}

// End of a JSON value starting at i: past the closing quote of a string, else at the next
// delimiter. Returns where the masked part begins and ends.
std::pair<size_t, size_t> JsonValueSpan(const std::string& text, size_t i, std::string_view quote) {
    if (HasAt(text, i, quote)) return {i + quote.size(), StringEnd(text, i + quote.size(), quote)};
    size_t end = i;
    while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']' &&
           !std::isspace(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return {i, end};
}

size_t SkipBlanks(const std::string& text, size_t i) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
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
    std::string out(text);
    for (const auto& pattern : _patterns) out = Replaced(std::move(out), pattern, kMask);
    for (const auto& name : _fields) MaskFieldValues(out, name);
    return out;
}

void LogRedactor::MaskFieldValues(std::string& text, const std::string& name) const {
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        size_t after = at + name.size();
        std::pair<size_t, size_t> span{0, 0};
        std::string_view quote = QuoteAround(text, at, after);
        if (!quote.empty()) {
            size_t colon = SkipBlanks(text, after + quote.size());
            if (colon >= text.size() || text[colon] != ':') continue;
            span = JsonValueSpan(text, SkipBlanks(text, colon + 1), quote);
        } else if ((at == 0 || !IsNameChar(text[at - 1])) && after < text.size() && text[after] == '=') {
            span = {after + 1, QueryValueEnd(text, after + 1)};
        } else {
            continue;
        }
        text.replace(span.first, span.second - span.first, kMask);
        at = span.first;
    }
}

}  // namespace quill::net
