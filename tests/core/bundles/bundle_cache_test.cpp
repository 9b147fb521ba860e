/*
 * Checks three rules for bundles: which names may become files in the cache folder, which relative
 * addresses may be joined to the JSON host, and how the retry delay grows. The two address tests
 * run tables that pair accepted inputs with refused ones.
 */
#include <gtest/gtest.h>

#include "core/bundles/asset_bundle_download_handler.h"
#include "core/bundles/bundle_cache.h"
#include "platform/storage/data_folders.h"
#include "tests/support/temp_folder.h"

using namespace Quillamor::Mgrs;

TEST(BundleCache, OnlyPlainFileNamesBecomeCacheFiles) {
    quill::testing::TempFolder cache;
    // The folder has to be set first, because the path checks below judge names and paths against
    // it.
    quill::storage::DataFolders::SetPersistent(cache.Path());
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"gameconfig", true}, {"golden_quill", true}, {"Casino-2.v1", true}, {"", false},       {".", false},
        {"..", false},        {"../x", false},        {"a/b", false},        {"/etc/passwd", false}, {"a\\b", false},
        {"c:x", false},       {"name ", false},       {"na\nme", false},     {"%2e%2e", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPlainBundleName(c.name), c.plain) << c.name;
        EXPECT_EQ(BundleCachePath(c.name).has_value(), c.plain) << c.name;
    }
    EXPECT_FALSE(IsPlainBundleName(std::string(256, 'a')));
    EXPECT_TRUE(IsBundleCachePath(cache / "gameconfig"));
    // Only direct children of the folder count, so a file in a subfolder and the folder itself are
    // both refused.
    EXPECT_FALSE(IsBundleCachePath(cache / "sub" / "gameconfig"));
    EXPECT_FALSE(IsBundleCachePath(cache.Path()));
}

TEST(BundleCache, BundleAddressesStayOnTheJsonHost) {
    const std::string host = "https://127.0.0.1:8443/json";
    const struct {
        const char* relative;
        const char* url;  // null: refused
    } cases[] = {
        {"bundles/gameconfig", "https://127.0.0.1:8443/json/bundles/gameconfig"},
        {"/bundles/gameconfig", "https://127.0.0.1:8443/json/bundles/gameconfig"},
        {"gameconfig", "https://127.0.0.1:8443/json/gameconfig"},
        {"../bundles/gameconfig", nullptr},
        {"bundles/../../x", nullptr},
        {"bundles//gameconfig", nullptr},
        {"bundles/", nullptr},
        {"", nullptr},
        {"@evil.example/x", nullptr},
        {"bundles/x?y=1", nullptr},
        {"bundles/x#frag", nullptr},
        {"bundles\\x", nullptr},
    };
    for (const auto& c : cases) {
        // A leading slash makes no difference: both spellings of bundles/gameconfig give one
        // address with a single slash after json.
        const quill::net::Url url = BundleUrl(host, c.relative);
        EXPECT_EQ(url.ok(), c.url != nullptr) << c.relative;
        if (c.url != nullptr) {
            EXPECT_EQ(url.text(), c.url) << c.relative;
        }
    }
}

TEST(BundleCache, RetriesWaitLongerEachTimeUpToTheCap) {
    float delay = 1;
    std::vector<float> waits;
    // Each delay is recorded before it is advanced, so the first wait is 1. Doubling 16 would give
    // 32, which is cut to 30 and stays there.
    for (int i = 0; i < 8; ++i, delay = AssetBundleDownloadHandler::NextRetryDelay(delay, 30)) waits.push_back(delay);
    EXPECT_EQ(waits, (std::vector<float>{1, 2, 4, 8, 16, 30, 30, 30}));
}
