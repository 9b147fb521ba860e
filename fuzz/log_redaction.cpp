// The log redactor (platform/net/log_redaction.*) keeps what it promises: a registered secret
// leaves no trace in any of its forms (plain, percent-encoded in upper or lower hex,
// form-encoded, JSON-escaped with or without \u escapes or with escaped slashes), and the value
// of a secret field goes in JSON, in JSON carried inside a JSON string and in a query.
// The first byte chooses the case; the rest, split at each \0, gives its parts:
// - even: [secret, text, text, ...]: the secret, in a form the byte chooses, stands between the
//   texts; no form of it may survive.
// - odd: [value, key, text, key, text]: a JSON object or query holding the value under a secret
//   field between two other members; the output must be the input with just that value masked.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_support.h"
#include "platform/net/log_redaction.h"
#include "platform/net/url.h"

namespace quill::fuzz {
namespace {

using net::LogRedactor;
using nlohmann::ordered_json;

std::string_view PartOr(const std::vector<std::string_view>& parts, size_t i) { return i < parts.size() ? parts[i] : std::string_view(); }

std::string JsonText(const ordered_json& value, bool asciiOnly = false) {
    return value.dump(-1, ' ', asciiOnly, ordered_json::error_handler_t::replace);
}

// The inside of a JSON string holding `value`.
std::string JsonInside(std::string_view value, bool asciiOnly) {
    const std::string quoted = JsonText(std::string(value), asciiOnly);
    return quoted.substr(1, quoted.size() - 2);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> FormsOf(std::string_view secret) {
    const std::string percent = net::PercentEncode(secret);
    std::string lowerHex = percent;
    for (size_t at = lowerHex.find('%'); at != std::string::npos && at + 2 < lowerHex.size(); at = lowerHex.find('%', at + 1))
        for (size_t digit = at + 1; digit <= at + 2; ++digit) lowerHex[digit] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowerHex[digit])));
    const std::string json = JsonInside(secret, false);
    return {std::string(secret), percent, lowerHex, ReplaceAll(percent, "%20", "+"), json, JsonInside(secret, true), ReplaceAll(json, "/", "\\/")};
}

// A form that begins or ends with a letter of the mask could be rebuilt from the mask and its
// neighbours: such cases prove nothing and are skipped.
bool StandsApart(const std::string& form) {
    return !form.empty() && LogRedactor::kMask.find(form.front()) == std::string_view::npos &&
           LogRedactor::kMask.find(form.back()) == std::string_view::npos;
}

void SecretInText(uint8_t choice, const std::vector<std::string_view>& parts) {
    const std::vector<std::string> forms = FormsOf(parts[0]);
    for (const std::string& form : forms)
        if (!StandsApart(form)) return;
    LogRedactor redactor;
    redactor.AddSecret(parts[0]);
    std::string text(PartOr(parts, 1));
    for (size_t i = 2; i < std::max<size_t>(parts.size(), 3); ++i) {
        text += forms[(choice / 2 + i) % forms.size()];
        text += PartOr(parts, i);
    }
    const std::string out = redactor.Redact(text);
    for (const std::string& form : forms) Require(out.find(form) == std::string::npos, "no form of a secret survives redaction");
}

constexpr std::string_view kFields[] = {"access_token", "fbAccessToken", "password"};

struct Members {
    std::string_view field;
    std::vector<std::string_view> parts;  // value, key, text, key, text

    // The members as JSON (carrier 0), as JSON inside a JSON string (1) or as a query (2), with
    // the field's value as given or, `masked`, as the redactor writes its mask.
    std::string Carried(int carrier, bool masked) const {
        const std::pair<std::string_view, std::string_view> members[] = {
            {PartOr(parts, 1), PartOr(parts, 2)}, {field, masked ? LogRedactor::kMask : parts[0]}, {PartOr(parts, 3), PartOr(parts, 4)}};
        if (carrier == 2) {
            std::string query;
            for (size_t i = 0; i < std::size(members); ++i) {
                const auto& [key, value] = members[i];
                const bool asWritten = masked && i == 1;  // the mask itself is never encoded
                query += (i == 0 ? "" : "&") + net::PercentEncode(key) + "=" + (asWritten ? std::string(value) : net::PercentEncode(value));
            }
            return query;
        }
        ordered_json object = ordered_json::object();
        for (const auto& [key, value] : members) object[std::string(key)] = std::string(value);
        return carrier == 0 ? JsonText(object) : JsonText(ordered_json{{"body", JsonText(object)}});
    }
};

size_t Occurrences(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

void SecretField(uint8_t choice, const std::vector<std::string_view>& parts) {
    const Members members{kFields[(choice / 2) % std::size(kFields)], parts};
    const int carrier = choice / 8 % 3;
    // Another member named like the field, or holding its name, would be masked too (and in a
    // JSON object would take the field's place).
    if (PartOr(parts, 1) == members.field || PartOr(parts, 3) == members.field) return;
    const std::string text = members.Carried(carrier, false);
    if (Occurrences(text, members.field) != 1) return;
    LogRedactor redactor;
    redactor.AddSecretField(members.field);
    Require(redactor.Redact(text) == members.Carried(carrier, true), "a secret field's value, and only it, is masked");
}

}  // namespace
}  // namespace quill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quill::fuzz;
    if (size == 0) return 0;
    const std::vector<std::string_view> parts = Split(Text(data + 1, size - 1), '\0');
    if (data[0] % 2 == 0) SecretInText(data[0], parts);
    else SecretField(data[0], parts);
    return 0;
}
