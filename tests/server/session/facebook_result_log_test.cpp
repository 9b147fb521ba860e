#include <string>

#include <gtest/gtest.h>

#include "server/session/facebook_result_log.h"

namespace {

using Quillamor::Mgrs::FacebookResultForLog;

struct RedactCase {
    const char* name;
    std::string raw;
    std::string token;
    std::string shown;
};

const RedactCase kCases[] = {
    {"LoginResult", R"({"access_token":"t0k","user_id":"90000001","granted_permissions":["email"]})", "", R"({"granted_permissions":["email"],"user_id":"90000001"})"},
    {"UserWithEmail", R"({"id":"1","email":"a@b.test","name":"A"})", "", R"({"id":"1","name":"A"})"},
    {"PagingInsideALevel", R"({"friends":{"data":[],"paging":{"next":"https://x/?access_token=t0k"}}})", "", R"({"friends":{"data":[]}})"},
    {"TokenElsewhere", R"({"note":"see t0k here","list":["t0k"],"t0k":1})", "t0k", R"({"***":1,"list":["***"],"note":"see *** here"})"},
    {"NotJson", "access_token=t0k", "", "(16 characters that are not JSON)"},
};

class ResultForLog : public ::testing::TestWithParam<RedactCase> {};

TEST_P(ResultForLog, LeavesOutTokensEmailAndPaging) { EXPECT_EQ(FacebookResultForLog(GetParam().raw, GetParam().token), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Texts, ResultForLog, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
