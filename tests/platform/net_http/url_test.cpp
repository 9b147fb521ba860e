/*
 * Checks how request addresses are put together: percent-encoding, joining a host with a path,
 * filling numbered placeholders, and deciding whether an address stays on a given host. Each test
 * runs a table of cases through one function. BuildUrl returns a Url whose ok() tells a finished
 * address from a refusal, so accepted and refused inputs have a test each.
 */
#include "platform/net/url.h"

#include <gtest/gtest.h>

namespace quill::net {
namespace {

TEST(PercentEncode, KeepsOnlyUnreservedBytes) {
    struct Case { std::string_view in, out; };
    // Encoding goes byte by byte with upper case hex digits, so ë, two bytes in UTF-8, becomes
    // %C3%AB. The row with the NUL passes its length because a string_view made from the bare
    // literal would end before that byte.
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"/?#[]@!$&'()*+,;=%{}", "%2F%3F%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D%25%7B%7D"},
        {"Zoë", "Zo%C3%AB"},
        {std::string_view("\0\x7f\xff", 3), "%00%7F%FF"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
}

TEST(JoinUrl, PutsExactlyOneSlashBetween) {
    struct Case { std::string_view host, path, out; };
    const Case cases[] = {
        {"https://h/tomcat", "slot/api/", "https://h/tomcat/slot/api/"},
        {"https://h/tomcat/", "slot/api/", "https://h/tomcat/slot/api/"},
        {"https://h/tomcat", "/slot/api/", "https://h/tomcat/slot/api/"},
        {"https://h/tomcat//", "//slot", "https://h/tomcat/slot"},
        {"https://h", "", "https://h/"},
    };
    for (const auto& c : cases) EXPECT_EQ(JoinUrl(c.host, c.path), c.out) << c.host << " + " << c.path;
}

TEST(BuildUrl, FillsPlaceholdersOnceAndEncodesThem) {
    struct Case { std::string_view path; std::initializer_list<std::string_view> args; std::string_view out; };
    // The number picks the argument, so p/{1}-{0} with a and b gives p/b-a. Filling is a single
    // pass: a "{1}" supplied for {0} comes out as %7B1%7D and is not replaced by the second
    // argument. Dots and empty values are accepted in the query, or where other text completes the
    // segment, as in {0}.png.
    const Case cases[] = {
        {"slot/api/casino/{0}/icons/", {"12"}, "H/slot/api/casino/12/icons/"},
        {"slot/api/player/gift/{0}/redeem/", {"a/b?c"}, "H/slot/api/player/gift/a%2Fb%3Fc/redeem/"},
        {"p/{0}/{1}/", {"{1}", "x"}, "H/p/%7B1%7D/x/"},
        {"p/{1}-{0}", {"a", "b"}, "H/p/b-a"},
        {"p/{0}.png", {"."}, "H/p/..png"},
        {"q/?identityToken={0}&nickname={1}", {"t+k=/", "Zoë & Co"}, "H/q/?identityToken=t%2Bk%3D%2F&nickname=Zo%C3%AB%20%26%20Co"},
        {"slot/api/player/?roomId={0}", {""}, "H/slot/api/player/?roomId="},
        {"q/?a={0}", {".."}, "H/q/?a=.."},
        {"p/{x}/{}/{12345}", {}, "H/p/{x}/{}/{12345}"},
    };
    for (const auto& c : cases) {
        Url url = BuildUrl("H", c.path, c.args);
        EXPECT_TRUE(url.ok()) << c.path << ": " << url.refusal();
        EXPECT_EQ(url.text(), c.out) << c.path;
    }
}

TEST(BuildUrl, RefusesSegmentsThatChangeTheResource) {
    struct Case { std::string_view path; std::initializer_list<std::string_view> args; };
    // A "." or ".." segment is removed when an address is normalized, and an empty one leaves a
    // double slash, so the request would name another resource. The finished segment decides, not
    // the single argument: {0}{1} with two dots forms "..". The last row is refused because {1}
    // has no argument.
    const Case cases[] = {
        {"slot/api/player/gift/{0}/redeem/", {".."}},
        {"slot/api/player/gift/{0}/redeem/", {"."}},
        {"slot/api/player/gift/{0}/redeem/", {""}},
        {"slot/api/rooms/{0}", {".."}},
        {"slot/api/rooms/{0}?x=1", {"."}},
        {"p/{0}{1}/", {".", "."}},
        {"p/{0}/{1}/", {"a"}},
    };
    for (const auto& c : cases) {
        Url url = BuildUrl("H", c.path, c.args);
        EXPECT_FALSE(url.ok()) << c.path << " gave " << url.text();
        // The refusal quotes the path template, so a log line leads back to the call that built
        // it.
        EXPECT_NE(url.refusal().find(c.path), std::string::npos) << url.refusal();
    }
}

TEST(StaysOnHost, ComparesSchemeHostAndPort) {
    struct Case { std::string_view url; bool stays; };
    // The mixed case and the explicit port are deliberate: hosts compare without regard to case,
    // and https without a port means 443.
    const std::string_view base = "https://Game.Example:443/tomcat";
    // Whatever stands before an '@' is user information, so the host in that row is evil.example.
    // Comparing only the start of the text would accept it.
    const Case cases[] = {
        {"https://game.example/promo/a.png", true},
        {"https://game.example:443/x", true},
        {"HTTPS://GAME.EXAMPLE/x", true},
        {"https://game.example:8443/x", false},
        {"http://game.example/x", false},
        {"https://game.example@evil.example/x", false},
        {"https://game.example.evil.example/x", false},
        {"https://evil.example/game.example", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(StaysOnHost(c.url, base), c.stays) << c.url;
}

}  // namespace
}  // namespace quill::net
