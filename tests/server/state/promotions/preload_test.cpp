#include <cmath>

#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "server/state/task_uc_preload_promotion_asset.h"
#include "tests/server/state/promotions/promotions_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

const std::string kJpeg = "slot/files/promotion/welcome_popup_bg.jpg";   // 16 x 8
const std::string kPng = "slot/files/promotion/welcome_popup_btn.png";    // 4 x 2
const std::string kBanner = "slot/files/promotion/welcome_banner.png";
const std::string kMusic = "slot/files/promotion/welcome_theme.wav";       // 0.25 s

PromotionInfo WithFiles(const std::string& id, std::string bg, std::string btn, std::string music, std::string banner) {
    PromotionInfo promotion = Promotion(id);
    promotion.urlFiles = {std::move(bg), std::move(btn), std::move(music), std::move(banner)};
    promotion.haveBanner = "true";
    return promotion;
}

class PreloadTest : public PromotionsTest {
protected:
    std::vector<float> reports;
    int finished = 0;

    // Starts the preload and steps until it has finished; whether it did.
    bool Preload(float from, float to) {
        mgr->preloadAsset([this] { ++finished; }, [this](float p) { reports.push_back(p); }, from, to);
        return StepUntil([this] { return finished > 0; });
    }
    bool Logged(const std::string& line) const { return log.Text().find(line) != std::string::npos; }
};

void ExpectReports(const std::vector<float>& got, const std::vector<float>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-5) << "report " << i;
}

// With nothing to load the preload ends inside its call, reports nothing and rebuilds the banners.
TEST_F(PreloadTest, NoPromotionsFinishAtOnce) {
    mgr->preloadAsset([this] { ++finished; }, [this](float p) { reports.push_back(p); }, 0.2f, 0.3f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(banners->lists, std::vector<std::vector<std::string>>{{}});
}

// One promotion's four files: each share reported after its file; the pictures are sprites of
// their size with the pivot at the lower-left corner, the music a clip of its length.
TEST_F(PreloadTest, OnePromotionLoadsItsFourFilesInOrder) {
    mgr->initPromotion(Reply({WithFiles("501", kJpeg, kPng, kMusic, kBanner)}));
    ASSERT_TRUE(Preload(0.2f, 0.3f)) << log.Text();
    const float slice = 0.3f * 0.9f - 0.2f;
    ExpectReports(reports, {0.2f + 0.5f * slice, 0.2f + 0.6f * slice, 0.2f + 0.8f * slice, 0.2f + slice});

    ASSERT_EQ(mgr->preloadedImageDict.size(), 3u);
    auto bg = mgr->preloadedImageDict.at(kJpeg);
    EXPECT_EQ(bg->size(), (quill::engine::Vec2{16, 8}));
    EXPECT_EQ(bg->pivot(), (quill::engine::Vec2{0, 0}));
    ASSERT_NE(bg->texture(), nullptr);
    EXPECT_EQ(mgr->preloadedImageDict.at(kPng)->size(), (quill::engine::Vec2{4, 2}));
    ASSERT_EQ(mgr->preloadedAudioDict.size(), 1u);
    EXPECT_NEAR(mgr->preloadedAudioDict.at(kMusic)->length(), 0.25f, 1e-4);

    EXPECT_TRUE(Logged("[Pre-load Promotion] Check promotion: [501] Promo 501  -----")) << log.Text();
    EXPECT_TRUE(Logged("[Pre-loaded Asset] Sprite: " + kJpeg));
    EXPECT_TRUE(Logged("[Pre-loaded Asset] Audio: " + kMusic));
    EXPECT_EQ(banners->lists, std::vector<std::vector<std::string>>{{"501"}});
    EXPECT_EQ(server.Requests("/tomcat/" + kPng).size(), 1u);
}

// Three promotions share the bar; files already cached or not named are not fetched again.
TEST_F(PreloadTest, ThreePromotionsShareTheBarAndFetchEachFileOnce) {
    mgr->initPromotion(Reply({WithFiles("1", kPng, "", "", kBanner), WithFiles("2", kPng, "", "", ""), WithFiles("3", "", "", "", kBanner)}));
    ASSERT_TRUE(Preload(0.1f, 0.5f)) << log.Text();
    const float slice = (0.5f * 0.9f - 0.1f) / 3;
    std::vector<float> expected;
    for (int i = 0; i < 3; ++i)
        for (float share : {0.5f, 0.6f, 0.8f, 1.0f}) expected.push_back(0.1f + static_cast<float>(i) * slice + share * slice);
    ExpectReports(reports, expected);
    EXPECT_NEAR(reports.back(), 0.45f, 1e-5);
    EXPECT_EQ(server.Requests("/tomcat/" + kPng).size(), 1u);
    EXPECT_EQ(server.Requests("/tomcat/" + kBanner).size(), 1u);
    EXPECT_EQ(mgr->preloadedImageDict.size(), 2u);
}

// A picture that fails to arrive, or arrives but is no picture, is logged and skipped; the
// preload goes on with the next file.
TEST_F(PreloadTest, AFailedAndAnUndecodablePictureAreLoggedAndSkipped) {
    const std::string missing = "slot/files/promotion/missing.png";
    server.InjectFault({.kind = quill::test::FaultKind::Body, .path = "/tomcat/" + kBanner, .body = "<html>busy</html>"});
    mgr->initPromotion(Reply({WithFiles("1", missing, kPng, "", kBanner)}));
    ASSERT_TRUE(Preload(0, 1));
    EXPECT_EQ(reports.size(), 4u);
    EXPECT_TRUE(Logged("[URL Image] HTTP status 404\n URL" + missing)) << log.Text();
    EXPECT_TRUE(Logged("[URL Image] not a PNG or JPEG picture")) << log.Text();
    EXPECT_TRUE(Logged("\n URL" + kBanner));
    EXPECT_EQ(mgr->preloadedImageDict.size(), 1u);
    EXPECT_TRUE(mgr->preloadedImageDict.contains(kPng));
}

// Without a REST host no address is built, so nothing is sent; the file counts as failed.
TEST_F(PreloadTest, AFileIsFetchedOnlyFromTheRestHost) {
    const std::string host = Common::API_HOST_URL;
    Common::API_HOST_URL = "";
    mgr->initPromotion(Reply({WithFiles("1", kPng, "", "", "")}));
    const bool done = Preload(0, 1);
    Common::API_HOST_URL = host;
    ASSERT_TRUE(done);
    EXPECT_TRUE(server.Requests("/tomcat/" + kPng).empty());
    EXPECT_TRUE(Logged("[URL Image] ")) << log.Text();
    EXPECT_TRUE(mgr->preloadedImageDict.empty());

    // A path with a leading "/" is joined to the same address.
    mgr->initPromotion(Reply({WithFiles("1", "/" + kPng, "", "", "")}));
    finished = 0;
    ASSERT_TRUE(Preload(0, 1));
    EXPECT_EQ(server.Requests("/tomcat/" + kPng).size(), 1u);
}

// A miss answers nothing and starts the download; a later call finds the file.
TEST_F(PreloadTest, ACacheMissStartsADownloadForALaterCall) {
    EXPECT_EQ(mgr->getSpriteByURL(kJpeg), nullptr);
    EXPECT_EQ(mgr->getAudioByURL(kMusic), nullptr);
    ASSERT_TRUE(StepUntil([this] { return mgr->preloadedImageDict.size() + mgr->preloadedAudioDict.size() == 2; })) << log.Text();
    auto sprite = mgr->getSpriteByURL(kJpeg);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size(), (quill::engine::Vec2{16, 8}));
    EXPECT_NE(mgr->getAudioByURL(kMusic), nullptr);
    EXPECT_EQ(server.Requests("/tomcat/" + kJpeg).size(), 1u);
}

// The loading step hands its bar shares to the preload and ends with it.
TEST_F(PreloadTest, TheLoadingStepEndsWhenThePreloadHasFinished) {
    mgr->initPromotion(Reply({WithFiles("1", kPng, "", "", "")}));
    auto* queue = Quillamor::Task::TaskQueue::CreateTaskQueue("Login Loading");
    auto* unit = Quillamor::Task::TaskUC_PreloadPromotionAsset::CreateTask("Pre-Load Promotion Assets");
    unit->_taskType = Quillamor::Task::TaskType::Sequential;
    unit->progressCB = [this](float p) { reports.push_back(p); };
    unit->fromProgress = 0.8f;
    unit->toProgress = 1.0f;
    queue->AddtoQueue(unit, [this](float p) { reports.push_back(-p); }, 0.83f);
    Quillamor::Task::TaskMgr::instance()->CreateSequentialTask(queue);
    ASSERT_TRUE(StepUntil([&] { return unit->_isDone; })) << log.Text();
    ExpectReports(reports, {0.85f, 0.86f, 0.88f, 0.9f, -0.83f});
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
