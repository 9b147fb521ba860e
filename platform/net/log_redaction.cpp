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

// End of a JSON value starting at i: past the closing quote of a string, else at the next
// delimiter. Returns where the masked part begins and ends.
std::pair<size_t, size_t> JsonValueSpan(const std::string& text, size_t i) {
    if (i < text.size() && text[i] == '"') {
        size_t end = i + 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        return {i + 1, std::min(end, text.size())};
    }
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
        bool quoted = at > 0 && text[at - 1] == '"' && after < text.size() && text[after] == '"';
        if (quoted) {
            size_t colon = SkipBlanks(text, after + 1);
            if (colon >= text.size() || text[colon] != ':') continue;
            span = JsonValueSpan(text, SkipBlanks(text, colon + 1));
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
