// The log form of a Facebook SDK result (server/session/facebook_result_log.*) keeps what it
// promises for any raw text: it is JSON or a length note, no member named like a token, an
// e-mail or a paging address survives at any level, and the current token, when it is one that
// can stand only inside a text or name, is gone. The input is [token, \0, raw result].
#include <cctype>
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

// A token of letters, digits, "-" and "_" that no number or literal of JSON text holds: wherever
// it stands in the shown text, it stands inside one text or name, as it was written there.
bool OnlyInTexts(std::string_view token) {
    if (token.size() < 4) return false;
    bool outsideNumbers = false;
    for (char c : token) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
        outsideNumbers = outsideNumbers || std::string_view("0123456789-+.eEtrufalsn").find(c) == std::string_view::npos;
    }
    return outsideNumbers;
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
    if (OnlyInTexts(token)) Require(shown.find(token) == std::string::npos, "the current token is not shown");
    return 0;
}
