/*
 * Checks that a LogRedactor puts its mask in place of registered secrets and of the values of
 * registered secret fields, while the text around them stays as it was. Each test registers what
 * to hide and then runs a table of inputs and expected outputs. The tables write the mask as '#',
 * and Masked turns that into the real mask before the comparison.
 */
#include "platform/net/log_redaction.h"

#include <gtest/gtest.h>

namespace quill::net {
namespace {

constexpr std::string_view kMask = LogRedactor::kMask;

std::string Masked(std::string_view text) {
    std::string out(text);
    // The search resumes behind the inserted mask, so a '#' inside the mask itself could not be
    // replaced again and keep the loop going forever. An expected text therefore cannot contain a
    // literal '#'.
    for (size_t at = out.find('#'); at != std::string::npos; at = out.find('#', at + kMask.size())) {
        out.replace(at, 1, kMask);
    }
    return out;
}

TEST(LogRedactor, MasksRegisteredSecretsInEveryForm) {
    LogRedactor redactor;
    redactor.AddSecret("tok/en+a b\"é");
    redactor.AddSecret("device-42");
    redactor.AddSecret("");
    struct Case { std::string_view in, out; };
    const Case cases[] = {
        {"plain tok/en+a b\"é end", "plain # end"},
        {"url ?t=tok%2Fen%2Ba%20b%22%C3%A9&x=1", "url ?t=#&x=1"},
        {"lower tok%2fen%2ba%20b%22%c3%a9", "lower #"},
        {"form t=tok%2Fen%2Ba+b%22%C3%A9", "form t=#"},
        {R"(json {"t":"tok/en+a b\"é"})", R"(json {"t":"#"})"},
        {R"(ascii {"t":"tok/en+a b\"\u00e9"})", R"(ascii {"t":"#"})"},
        {R"(slashed {"t":"tok\/en+a b\"é"})", R"(slashed {"t":"#"})"},
        {"username=device-42&password=device-42", "username=#&password=#"},
        {"nothing secret here", "nothing secret here"},
    };
    for (const auto& c : cases) EXPECT_EQ(redactor.Redact(c.in), Masked(c.out)) << c.in;
}

TEST(LogRedactor, MasksValuesOfSecretFields) {
    LogRedactor redactor;
    redactor.AddSecretField("access_token");
    redactor.AddSecretField("fbAccessToken");
    struct Case { std::string_view in, out; };
    // A field counts only as a whole name, so access_token_type and myfbAccessToken keep their
    // values. A quoted value runs to its first unescaped quote, which hides abc\"def whole, and an
    // unterminated one is hidden to the end of the text. In JSON nested in a string the closing
    // quote is \", but a value cut short there stops at the plain quote of the outer string.
    const Case cases[] = {
        {R"({"access_token":"abc\"def","access_token_type":"Bearer"})", R"({"access_token":"#","access_token_type":"Bearer"})"},
        {R"({ "access_token" : "x" })", R"({ "access_token" : "#" })"},
        {R"({"access_token":12345,"a":"b"})", R"({"access_token":#,"a":"b"})"},
        {"https://h/slot/auth/player/facebook/?fbAccessToken=EAAB%2Fx&y=1", "https://h/slot/auth/player/facebook/?fbAccessToken=#&y=1"},
        {"fbAccessToken=abc", "fbAccessToken=#"},
        {"myfbAccessToken=abc x_access_token=def", "myfbAccessToken=abc x_access_token=def"},
        {"the access_token is gone", "the access_token is gone"},
        {R"({"access_token":"unterminated)", R"({"access_token":"#)"},
        // JSON carried inside a JSON string.
        {R"({"body":"{\"access_token\":\"abc123\",\"a\":\"b\"}"})", R"({"body":"{\"access_token\":\"#\",\"a\":\"b\"}"})"},
        {R"({"body":"{\"access_token\" : \"a\\\"b\\\\\"}"})", R"({"body":"{\"access_token\" : \"#\"}"})"},
        {R"({"body":"{\"access_token\":123}"})", R"({"body":"{\"access_token\":#}"})"},
        {R"({"body":"{\"access_token\":\"cut"})", R"({"body":"{\"access_token\":\"#"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(redactor.Redact(c.in), Masked(c.out)) << c.in;
}

}  // namespace
}  // namespace quill::net
