/*
 * Checks the text built for requests: JSON bodies from name and value pairs, and REST addresses
 * from a host, a path pattern and one argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"

namespace Quillamor::API {
namespace {

TEST(RequestBodies, JsonBodiesKeepOrderAndCarryEveryValueAsText) {
    // No members gives the JSON word null, not an empty object.
    EXPECT_EQ(JsonObjectBody({}), "null");
    EXPECT_EQ(JsonObjectBody({{"lineNum", "25"}, {"betAmount", "1000"}, {"freeSpin", "false"}}),
              R"({"lineNum":"25","betAmount":"1000","freeSpin":"false"})");
    EXPECT_EQ(JsonObjectBody({{"nickname", "A\"B\\"}}), R"({"nickname":"A\"B\\"})");
    EXPECT_EQ(JsonObjectBody({{"nickname", "\xff"}}), "{\"nickname\":\"\xEF\xBF\xBD\"}") << "bad UTF-8 is replaced";
}

struct UrlCase {
    const char* host;
    const char* path;
    std::string arg;
    const char* url;  // empty: refused
};

TEST(RequestBodies, RestAddressesJoinOnceAndEncodeEachArgument) {
    // A host with or without a final slash gives the same address. Braces inside an argument are
    // encoded, so `{1}` is not taken for a placeholder. Encoding leaves dots alone, so `..` would
    // still step up a path level and is refused.
    const UrlCase cases[] = {
        {"https://h/tomcat", "slot/api/{0}/game/bet/", "101", "https://h/tomcat/slot/api/101/game/bet/"},
        {"https://h/tomcat/", "slot/api/{0}/game/bet/", "101", "https://h/tomcat/slot/api/101/game/bet/"},
        {"https://h", "slot/api/player/gift/{0}/redeem/", "a/b {1}", "https://h/slot/api/player/gift/a%2Fb%20%7B1%7D/redeem/"},
        {"https://h", "slot/api/player/?roomId={0}", "", "https://h/slot/api/player/?roomId="},
        {"https://h", "slot/auth/player/register/ios/?identityToken={0}", "x&y é", "https://h/slot/auth/player/register/ios/?identityToken=x%26y%20%C3%A9"},
        {"https://h", "slot/api/player/gift/{0}/redeem/", "..", ""},
    };
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.url);
        // RestUrl is given no host; it reads this global, so it must be set before the call.
        Common::API_HOST_URL = c.host;
        quill::net::Url url = RestUrl(c.path, {c.arg});
        EXPECT_EQ(url.ok() ? url.text() : "", c.url) << url.refusal();
    }
}

}  // namespace
}  // namespace Quillamor::API
