// The log form of a Facebook SDK result (server/session/facebook_result_log.*) keeps what it
// promises for any raw text: it is JSON or a length note, no member named like a token, an
// e-mail or a paging address survives at any level, and no text or name shown holds the current
// token (one of printable ASCII without "*", as tokens are). The input is [token, \0, raw result].
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/data/json.h"
#include "server/session/facebook_result_log.h"

namespace quill::fuzz {
namespace {

bool HasHiddenMember(const data::Json& value) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            if (key == "access_token" || key == "accessToken" || key == "token" || key == "email" || key == "paging" || HasHiddenMember(member))
                return true;
    } else if (value.is_array()) {
        for (const auto& entry : value)
            if (HasHiddenMember(entry)) return true;
    }
    return false;
}

// A token of printable ASCII without the mask's "*": masking it leaves no part of it behind and
// cannot rebuild it from the mask and its neighbours.
bool Maskable(std::string_view token) {
    if (token.empty()) return false;
    for (char c : token)
        if (c < 0x20 || c > 0x7e || c == '*') return false;
    return true;
}

bool HoldsToken(const data::Json& value, std::string_view token) {
    if (value.is_string()) return value.get_ref<const std::string&>().find(token) != std::string::npos;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            if (key.find(token) != std::string::npos || HoldsToken(member, token)) return true;
    } else if (value.is_array()) {
        for (const auto& entry : value)
            if (HoldsToken(entry, token)) return true;
    }
    return false;
}

}  // namespace
}  // namespace quill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quill::fuzz;
    const std::string_view input = Text(data, size);
    const size_t split = input.find('\0');
    const std::string_view token = split == std::string_view::npos ? std::string_view() : input.substr(0, split);
    const std::string_view raw = split == std::string_view::npos ? input : input.substr(split + 1);
    const std::string shown = Quillamor::Mgrs::FacebookResultForLog(raw, token);
    auto parsed = quill::data::ParseJson(shown);
    if (!parsed.ok()) {
        Require(shown.starts_with("(") && shown.ends_with(" characters that are not JSON)"), "a text that is not JSON is shown only as its length");
        return 0;
    }
    Require(!HasHiddenMember(*parsed), "no token, e-mail or paging member is shown");
    if (Maskable(token)) Require(!HoldsToken(*parsed, token), "no text or name shown holds the current token");
    return 0;
}
