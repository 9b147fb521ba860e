#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/application.h"
#include "server/requests/catalogue/api_get_game_config.h"
#include "server/state/dotted_version.h"
#include "tests/server/state/game/game_stores_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

using Handler = GameMgr_GameConfigHandler;

const std::string kApp(quill::engine::ApplicationVersion());
// Needs kApp to be initialised first, which its place above ensures. It also needs an app version
// of at most three parts, because a fifth part would not parse.
const std::string kNewer = kApp + ".1";  // one revision above the app
const std::string kStoreUrl = "https://play.google.com/store/apps/details?id=com.quillamor.slots";

// The texts are pasted in without escaping, so they must not contain quotes or backslashes.
std::string Document(const std::string& minimum, const std::string& current, const std::string& url) {
    return R"({"androidMinSupportVersion":")" + minimum + R"(","androidCurrentSupportVersion":")" + current +
           R"(","androidAppUpdateURL":")" + url + R"("})";
}

struct GateCase {
    const char* what;
    std::string minimum;
    std::string current;
    std::string url;
    const char* content;  // of the alert; null: none opens
    std::vector<std::string> captions;
    std::string tapped;
    bool opens;  // the update address is opened
    bool quits;
    std::string logged;
};

// Each game-config document runs the gate against the app's version: below the minimum the
// update is forced, below the current version it is offered, otherwise nothing shows. A version
// text that is not a dotted number skips the gate. The update opens only an https address and
// quits in any case.
TEST_F(GameStoresTest, VersionGateAsksForTheUpdateTheDocumentCallsFor) {
    const GateCase cases[] = {
        {"minimum above the app", kNewer, kNewer, kStoreUrl, Handler::kForcedUpdateContent, {"OK"}, "OK", true, true,
         "Go to app store & quit game!"},
        {"current above the app, taken", kApp, kNewer, kStoreUrl, Handler::kOptionalUpdateContent, {"Cancel", "OK"}, "OK", true,
         true, "Go to app store & quit game!"},
        {"current above the app, cancelled", kApp, kNewer, kStoreUrl, Handler::kOptionalUpdateContent, {"Cancel", "OK"}, "Cancel",
         false, false, "Current support Ver:"},
        {"the app's own version", kApp, kApp, kStoreUrl, nullptr, {}, "", false, false,
         "Current support Ver:" + kApp + ", Min Ver:" + kApp + ", App ver:" + kApp},
        {"a part missing ranks lower", kApp.substr(0, kApp.rfind('.')), kApp, kStoreUrl, nullptr, {}, "", false, false,
         "Current support Ver:"},
        {"a minimum with letters", "1.x", kNewer, kStoreUrl, nullptr, {}, "", false, false,
         "the minimum version \"1.x\" is not a dotted version number"},
        {"no current version", kApp, "", kStoreUrl, nullptr, {}, "", false, false,
         "the current version \"\" is not a dotted version number"},
        {"a plain http address", kNewer, kNewer, "http://example.com/update", Handler::kForcedUpdateContent, {"OK"}, "OK", false,
         true, "is not an https address, so it is not opened: http://example.com/update"},
        {"a script address", kNewer, kNewer, "javascript:alert(1)", Handler::kForcedUpdateContent, {"OK"}, "OK", false, true,
         "is not an https address"},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewDevice();
        log.Clear();
        ServeGameConfig(Document(c.minimum, c.current, c.url));
        ASSERT_TRUE(Send<Quillamor::API::APIGetGameConfig>(apiMgr->_apiMethods._apiGetGameConfig));
        Quillamor::UIs::UIPopupError* alert = ShownAlert();
        if (c.content == nullptr) {
            EXPECT_EQ(alert, nullptr);
        } else {
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->txt_title->text, "App Update");
            EXPECT_EQ(alert->txt_msg->text, c.content);
            EXPECT_EQ(Captions(*alert), c.captions);
            ASSERT_TRUE(TapButton(*alert, c.tapped));
            StepUntil([&] { return popups->GetCurPopupCount() == 0; }, 30);
            EXPECT_EQ(popups->GetCurPopupCount(), 0);
        }
        EXPECT_EQ(device->LastOpenedURL(), c.opens ? std::optional<std::string>(c.url) : std::nullopt);
        EXPECT_EQ(device->QuitRequested(), c.quits);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    }
}

struct VersionOrder {
    const char* lower;
    const char* higher;
};

TEST(DottedVersion, ComparesPartByPartWithMissingPartsLowest) {
    const VersionOrder orders[] = {{"1.2.0", "1.2.1"}, {"1.2", "1.2.0"}, {"1.2.0", "1.3"},   {"9.9", "10.0"},
                                   {"1.2.3", "1.2.3.0"}, {"1.2.9.9", "1.3"}, {"0.0", "0.0.0"}, {"1.02", "1.3"}};
    for (const VersionOrder& o : orders) {
        const auto lower = DottedVersion::Parse(o.lower);
        const auto higher = DottedVersion::Parse(o.higher);
        ASSERT_TRUE(lower && higher) << o.lower << " " << o.higher;
        EXPECT_LT(*lower, *higher) << o.lower << " < " << o.higher;
    }
    EXPECT_EQ(DottedVersion::Parse("1.2.0"), DottedVersion::Parse("1.2.0"));
    // Leading zeros do not count: 02 and 2 are the same part.
    EXPECT_EQ(DottedVersion::Parse("1.02"), DottedVersion::Parse("1.2"));
    // Two to four parts are accepted, digits only, with no sign, blank or empty part. The last
    // text has a part too large for a 32-bit number.
    for (const char* text : {"", "1", "1.", ".1", "1..2", "1.a", "1.2.3.4.5", "-1.0", "+1.0", " 1.0", "1.0 ", "1.99999999999"})
        EXPECT_FALSE(DottedVersion::Parse(text).has_value()) << '"' << text << '"';
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
