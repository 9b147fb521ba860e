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

// The redactor as the API manager sets it up, with overlapping secrets ("abcd" and "cdef" share
// "cd"; "ab" lies inside "abcd") and one holding a quote and non-ASCII letters.
LogRedactor ManagerLikeRedactor() {
    LogRedactor redactor;
    for (const char* field : {"access_token", "refresh_token", "fbAccessToken", "identityToken", "purchaseToken", "receiptData",
                              "Payload", "username", "password"})
        redactor.AddSecretField(field);
    for (const char* secret : {"s3cr3t-token", "refresh-77", "abcd", "cdef", "ab", "\xc3\xa9-\xc3\xbc", "tok/en+a b\"\xc3\xa9", "device-42"})
        redactor.AddSecret(secret);
    return redactor;
}

// Secrets and secret fields next to each other, at either end, overlapping or nested (JSON inside
// JSON strings, a store receipt three levels deep), with escaped quotes and non-ASCII text.
TEST(LogRedactor, TrickyTextsAreMaskedWhole) {
    const LogRedactor redactor = ManagerLikeRedactor();
    struct Case { std::string_view in, out; };
    const Case cases[] = {
        {"",
         ""},
        {"nothing secret here",
         "nothing secret here"},
        {"<redacted>",
         "<redacted>"},
        {"s3cr3t-token",
         "<redacted>"},
        {"s3cr3t-tokenrefresh-77",
         "<redacted><redacted>"},
        {"s3cr3t-token middle refresh-77",
         "<redacted> middle <redacted>"},
        {"abcdef",
         "<redacted>ef"},
        {"xcdefabcd",
         "x<redacted><redacted>"},
        {"ab abcd",
         "<redacted> <redacted>"},
        {"abcdabcd",
         "<redacted><redacted>"},
        {"cdefab",
         "<redacted><redacted>"},
        {R"({"password":"abcd","x":"cdef"})",
         R"({"password":"<redacted>","x":"<redacted>"})"},
        {R"({"password":"a","username":"b"})",
         R"({"password":"<redacted>","username":"<redacted>"})"},
        {"password=1&username=2",
         "password=<redacted>&username=<redacted>"},
        {"?password=",
         "?password=<redacted>"},
        {R"({"password":)",
         R"({"password":<redacted>)"},
        {R"({"password":"a\"b\\","next":"c"})",
         R"({"password":"<redacted>","next":"c"})"},
        {R"({"body":"{\"password\":\"x\\\\\\\"y\"}"})",
         R"({"body":"{\"password\":\"<redacted>\"}"})"},
        {"{\"username\":\"\xc3\xbcn\xc3\xaf\",\"note\":\"\xc3\xa9-\xc3\xbc\",\"ascii\":\"\\u00e9-\\u00fc\",\"url\":\"%C3%A9-%C3%BC\"}",
         R"({"username":"<redacted>","note":"<redacted>","ascii":"<redacted>","url":"<redacted>"})"},
        {R"({"receiptData":"{\"Store\":\"GooglePlay\",\"TransactionID\":\"GPA.1\",\"Payload\":\"{\\\"json\\\":\\\"{\\\\\\\"orderId\\\\\\\":\\\\\\\"GPA.1\\\\\\\",\\\\\\\"purchaseToken\\\\\\\":\\\\\\\"tok\\\\\\\"}\\\",\\\"signature\\\":\\\"sig\\\"}\"}","after":"kept"})",
         R"({"receiptData":"<redacted>","after":"kept"})"},
        {R"({"Payload":"{\"json\":\"{\\\"purchaseToken\\\":\\\"tok\\\"}\"}","after":"kept"})",
         R"({"Payload":"<redacted>","after":"kept"})"},
        {R"({"note":"password","password":"x"})",
         R"({"note":"password","password":"<redacted>"})"},
        {"login username=bob&x=1",
         "login username=<redacted>&x=1"},
        {R"({ "access_token" : "x" , "password" :12 })",
         R"({ "access_token" : "<redacted>" , "password" :<redacted> })"},
        {"passwordpassword=1",
         "passwordpassword=1"},
        {"password==x",
         "password=<redacted>"},
        {"?password=abc#frag",
         "?password=<redacted>#frag"},
        {R"({"access_token_type":"Bearer","access_token":"x"})",
         R"({"access_token_type":"Bearer","access_token":"<redacted>"})"},
        {R"({"access_token":"s3cr3t-token","refresh_token":"refresh-77"})",
         R"({"access_token":"<redacted>","refresh_token":"<redacted>"})"},
        {"https://h/p?fbAccessToken=s3cr3t-token&username=device-42",
         "https://h/p?fbAccessToken=<redacted>&username=<redacted>"},
        {R"([{"username":"u1"},{"username":"u2"},{"password":""}])",
         R"([{"username":"<redacted>"},{"username":"<redacted>"},{"password":"<redacted>"}])"},
        {R"({"password":"unterminated)",
         R"({"password":"<redacted>)"},
        {"password=",
         "password=<redacted>"},
        {"=password=x",
         "=password=<redacted>"},
        {R"({"username":"abcdabcd"}abcd)",
         R"({"username":"<redacted>"}<redacted>)"},
        {R"(s3cr3t-token"password":"x")",
         R"(<redacted>"password":"<redacted>")"},
        {R"({"password":"x"}{"password":"y"})",
         R"({"password":"<redacted>"}{"password":"<redacted>"})"},
        {R"({"username":"{\"password\":\"x\"}"})",
         R"({"username":"<redacted>"})"},
        {R"({"a":"password=1&username=2"})",
         R"({"a":"password=<redacted>&username=<redacted>"})"},
        {"tok%2Fen%2Ba%20b%22%C3%A9device-42",
         "<redacted><redacted>"},
        {"device-42password=1",
         "<redacted>password=<redacted>"},
        {"{\"password\":\"tok/en+a b\\\"\xc3\xa9\",\"x\":1}",
         R"({"password":"<redacted>","x":1})"},
    };
    for (const auto& c : cases) EXPECT_EQ(redactor.Redact(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace quill::net
