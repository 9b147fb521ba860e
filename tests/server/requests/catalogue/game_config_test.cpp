#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/files.h"
#include "tests/server/requests/catalogue/catalogue_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using quill::test::Fault;
using quill::test::FaultKind;

struct DocumentCase {
    const char* what;
    std::optional<std::string> document;  // the file the JSON host serves; the seed's when absent
    std::optional<FaultKind> fault;
    bool accepted;
    std::string isMaintenance;  // of the stored document
    const char* logged;
};

// The game-config document has no "success": of the reply tests only the transport and the
// empty-body tests run, and a non-empty JSON object that fits the record is accepted whatever
// the HTTP status. Anything else fails and leaves the store without a document.
TEST_F(CatalogueTest, GameConfigDocumentIsJudgedWithoutASuccessMember) {
    quill::testing::TempFolder documents;
    std::filesystem::create_directories(documents / "slot");
    quill::test::StandInServer host({.jsonDirs = {documents.Path().string()}});
    ASSERT_TRUE(host.Start());
    Common::API_HOST_URL_JSON = host.JsonBase();
    const std::string path = "/json/slot/gameConfig.js";
    const DocumentCase cases[] = {
        {"the seed's document", std::nullopt, std::nullopt, true, "false", "Quillamor.API.APIGetGameConfig API Response Data : {"},
        {"HTTP 500 with a document", std::nullopt, FaultKind::Status500, true, "false", "API Response Data : {"},
        {"an empty object", "{}", std::nullopt, true, "", "API Response Data : {}"},
        {"in maintenance, no versions", R"({"maintenance":{"isMaintenance":"true","title":"T","message":"M"}})", std::nullopt, true,
         "true", "API Response Data : {"},
        {"\"success\":\"false\" is not looked at", R"({"success":"false","androidMinSupportVersion":"1.0.0"})", std::nullopt, true, "",
         "API Response Data : {"},
        {"an empty body", std::nullopt, FaultKind::Empty, false, "", "Quillamor.API.APIGetGameConfig API Response Empty"},
        {"an empty file", "", std::nullopt, false, "", "API Response Empty"},
        {"an array", "[1,2]", std::nullopt, false, "", "API Response does not fit its record : [1,2]"},
        {"not JSON", "maintenance soon", std::nullopt, false, "", "API Response does not fit its record : maintenance soon"},
        {"a member of the wrong kind", R"({"maintenance":"soon"})", std::nullopt, false, "", "API Response does not fit its record"},
        {"a dropped connection", std::nullopt, FaultKind::Drop, false, "", "Quillamor.API.APIGetGameConfig WebRequest Eror :"},
    };
    auto* store = Store(&Quillamor::Mgrs::GameMgr::_gameConfigerHandler);
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearFaults();
        log.Clear();
        store->_gameConfigInfo.reset();
        std::filesystem::remove(documents / "slot" / "gameConfig.js");
        if (c.document) {
            ASSERT_TRUE(quill::storage::WriteFileAtomic(documents / "slot" / "gameConfig.js", *c.document));
        }
        if (c.fault) host.InjectFault(Fault{.kind = *c.fault, .path = path, .times = 0});
        auto call = Send<APIGetGameConfig>(apiMgr->_apiMethods._apiGetGameConfig);
        EXPECT_EQ(call.outcome->success, c.accepted ? 1 : 0);
        EXPECT_EQ(call.outcome->fail, c.accepted ? 0 : 1);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        EXPECT_FALSE(log.Contains("API Response Fail")) << log.Text();
        ASSERT_EQ(store->_gameConfigInfo != nullptr, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(store->_gameConfigInfo->maintenance.isMaintenance, c.isMaintenance);
        }
    }
    EXPECT_TRUE(host.Requests(path).size() >= std::size(cases));
    for (const auto& request : host.Requests(path)) EXPECT_FALSE(request.Header("Authorization").has_value());
}

}  // namespace
}  // namespace Quillamor::API::Testing
