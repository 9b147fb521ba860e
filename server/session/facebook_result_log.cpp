#include "server/session/facebook_result_log.h"

#include <algorithm>
#include <array>

#include "platform/data/json.h"

namespace Quillamor::Mgrs {

namespace {

constexpr std::array<std::string_view, 5> kHiddenMembers = {"access_token", "accessToken", "token", "email", "paging"};

bool IsHidden(const std::string& member) {
    return std::find(kHiddenMembers.begin(), kHiddenMembers.end(), member) != kHiddenMembers.end();
}

std::string Masked(std::string text, std::string_view token) {
    if (token.empty()) return text;
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 3)) text.replace(at, token.size(), "***");
    return text;
}

// The value without the hidden members, at every level, and with the token masked in every text
// and member name. The parser has bounded the depth, so this recursion is too.
quill::data::Json Redacted(const quill::data::Json& value, std::string_view token) {
    if (value.is_string()) return Masked(value.get<std::string>(), token);
    if (value.is_array()) {
        quill::data::Json list = quill::data::Json::array();
        for (const auto& entry : value) list.push_back(Redacted(entry, token));
        return list;
    }
    if (!value.is_object()) return value;
    quill::data::Json object = quill::data::Json::object();
    for (const auto& [name, member] : value.items())
        if (!IsHidden(name)) object[Masked(name, token)] = Redacted(member, token);
    return object;
}

}  // namespace

std::string FacebookResultForLog(std::string_view rawResult, std::string_view token) {
    auto parsed = quill::data::ParseJson(rawResult);
    if (!parsed.ok()) return "(" + std::to_string(rawResult.size()) + " characters that are not JSON)";
    return quill::data::WriteJson(Redacted(*parsed, token));
}

}  // namespace Quillamor::Mgrs
