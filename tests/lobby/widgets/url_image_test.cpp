#include <optional>
#include <string>
#include <vector>

#include "platform/image/image_decoder.h"
#include "tests/lobby/widgets/widgets_fixture.h"

namespace Quillamor::Widgets::Testing {
namespace {

using quill::ui::PictureLoader;

class UrlImageTest : public WidgetsTest {
protected:
    UIElement_URLImage* image = nullptr;
    std::vector<bool> finished;

    void SetUp() override {
        WidgetsTest::SetUp();
        image = MakeUrlImage();
        image->OnFinishedLoading = [this](bool success) { finished.push_back(success); };
    }
    bool Load(const std::string& url) {
        const size_t before = finished.size();
        image->SetURL(url);
        return StepUntil([&] { return finished.size() > before; });
    }
    bool Logged(const std::string& line) const { return log.Text().find(line) != std::string::npos; }
};

// A PNG shows at its native size, drawn from its lower-left corner, named by its address, with
// the file's pixels; the address is kept.
TEST_F(UrlImageTest, APngShowsItsPixelsAtNativeSize) {
    ASSERT_TRUE(Load(At(kPngPath))) << log.Text();
    EXPECT_EQ(finished, std::vector<bool>{true});
    auto sprite = image->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), At(kPngPath));
    EXPECT_EQ(sprite->size(), (quill::engine::Vec2{4, 4}));
    EXPECT_EQ(sprite->pivot(), (quill::engine::Vec2{0, 0}));
    EXPECT_EQ(sprite->texture()->Pixel(0, 0), kBlue);
    EXPECT_EQ(sprite->texture()->Pixel(3, 3), kBlue);
    EXPECT_EQ(image->currentImage()->gameObject()->GetComponent<quill::ui::RectTransform>()->sizeDelta, (quill::engine::Vec2{4, 4}));
    EXPECT_EQ(image->URL(), At(kPngPath));
}

// A JPEG: red within the loss of the format.
TEST_F(UrlImageTest, AJpegShowsItsPixels) {
    ASSERT_TRUE(Load(At(kJpegPath))) << log.Text();
    auto sprite = image->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size(), (quill::engine::Vec2{8, 8}));
    const uint32_t pixel = sprite->texture()->Pixel(4, 4);
    EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), 0xE0, 6);
    EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xFF), 0x40, 6);
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 0x20, 6);
    EXPECT_EQ(pixel >> 24, 0xFFu);
}

struct Failure {
    const char* name;
    std::string path;    // on the stand-in, or a whole address when `whole`
    bool whole = false;
    const char* reason;  // in the loader's log line
};

class UrlImageFailureTest : public UrlImageTest, public ::testing::WithParamInterface<Failure> {};

// Each failure: a failed load, no sprite, the widget's line and the reason; the address kept
// stays the last that loaded.
TEST_P(UrlImageFailureTest, FailsWithTheReason) {
    ASSERT_TRUE(Load(At(kPngPath)));
    loader().UseDecoder(std::make_shared<const quill::image::PngJpegDecoder>(quill::image::ImageLimits{.maxSide = 6}));
    const std::string url = GetParam().whole ? GetParam().path : At(GetParam().path);
    ASSERT_TRUE(Load(url)) << log.Text();
    EXPECT_EQ(finished.back(), false);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_TRUE(Logged("[URLImage] Wrong URL: " + url)) << log.Text();
    EXPECT_TRUE(Logged(std::string("[Picture] ") + GetParam().reason)) << log.Text();
    EXPECT_EQ(image->URL(), At(kPngPath));
    EXPECT_FALSE(loader().IsCached(url));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, UrlImageFailureTest,
    ::testing::Values(Failure{"PlainHttp", "http://127.0.0.1/graph/pictures/blue_square.png", true, "only https addresses are fetched"},
                      Failure{"NoHost", "https:///graph/pictures/blue_square.png", true, "the address names no host"},
                      Failure{"Blanks", "https://127.0.0.1/a picture.png", true, "the address holds blanks"},
                      Failure{"NotAPicture", kNoPicturePath, false, "not a PNG or JPEG picture"},
                      Failure{"Missing", kMissingPath, false, "HTTP status 404"},
                      Failure{"OverTheLimits", kJpegPath, false, "the picture is 8x8"}),
    [](const auto& info) { return std::string(info.param.name); });

// A download that never completes is a failed load too.
TEST_F(UrlImageTest, ADroppedConnectionFails) {
    server.InjectFault({.kind = quill::test::FaultKind::Drop, .path = kPngPath});
    ASSERT_TRUE(Load(At(kPngPath))) << log.Text();
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_TRUE(Logged("[URLImage] Wrong URL: " + At(kPngPath))) << log.Text();
}

// An empty address changes nothing and tells nothing.
TEST_F(UrlImageTest, AnEmptyAddressDoesNothing) {
    ASSERT_TRUE(Load(At(kPngPath)));
    auto shown = image->sprite();
    image->SetURL("");
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(image->sprite(), shown);
}

// A slow old banner finishing after a newer one is dropped; so is one finishing after a sprite
// was set by hand.
TEST_F(UrlImageTest, OnlyTheLastAddressAskedForShows) {
    server.InjectFault({.kind = quill::test::FaultKind::Delay, .path = kPngPath, .delayMs = 400});
    image->SetURL(At(kPngPath));
    ASSERT_TRUE(Load(At(kJpegPath)));
    ASSERT_TRUE(StepUntil([&] { return server.Requests(kPngPath).size() == 1 && server.Requests(kPngPath)[0].replyStatus != 0; }));
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(image->sprite()->name(), At(kJpegPath));
    EXPECT_EQ(finished, std::vector<bool>{true});

    server.InjectFault({.kind = quill::test::FaultKind::Delay, .path = kMissingPath, .delayMs = 200});
    image->SetURL(At(kMissingPath));
    auto byHand = std::make_shared<quill::ui::Sprite>("byHand", quill::engine::Vec2{2, 2});
    image->SetSprite(byHand);
    ASSERT_TRUE(StepUntil([&] { return !server.Requests(kMissingPath).empty() && server.Requests(kMissingPath)[0].replyStatus != 0; }));
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(image->sprite(), byHand);
    EXPECT_EQ(finished.size(), 1u);
}

class PictureLoaderTest : public WidgetsTest {
protected:
    std::vector<PictureLoader::Picture> results;

    PictureLoader::OnLoaded Into() {
        return [this](const PictureLoader::Picture& picture) { results.push_back(picture); };
    }
    void Load(const std::string& url) { loader().Load(GameHttp::Of(world).client(), url, Into()); }
    bool Await(size_t count) { return StepUntil([&] { return results.size() >= count; }); }
};

// A second request for an address joins the one in flight; a later one is served from the cache,
// never inside the call, in the next frame: one download in all.
TEST_F(PictureLoaderTest, OneDownloadPerAddress) {
    Load(At(kPngPath));
    Load(At(kPngPath));
    EXPECT_EQ(loader().InFlight(), 1u);
    ASSERT_TRUE(Await(2));
    Load(At(kPngPath));
    EXPECT_EQ(results.size(), 2u);
    Step();
    ASSERT_EQ(results.size(), 3u);
    for (const auto& r : results) ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(*results[0], *results[2]);
    EXPECT_EQ(server.Requests(kPngPath).size(), 1u);
}

// Failures are not kept: the next request downloads again.
TEST_F(PictureLoaderTest, FailuresAreNotKept) {
    server.InjectFault({.kind = quill::test::FaultKind::Drop, .path = kPngPath});
    Load(At(kPngPath));
    ASSERT_TRUE(Await(1));
    EXPECT_FALSE(results[0]);
    Load(At(kPngPath));
    ASSERT_TRUE(Await(2));
    EXPECT_TRUE(results[1]);
    EXPECT_EQ(server.Requests(kPngPath).size(), 2u);
}

// Within the byte budget the least recently asked for goes first; a picture over the whole
// budget is handed over but not kept.
TEST_F(PictureLoaderTest, TheByteBudgetDropsTheOldest) {
    loader().SetByteBudget(300);  // the PNG takes 64 bytes, the JPEG 256
    Load(At(kPngPath));
    Load(At(kJpegPath));
    ASSERT_TRUE(Await(2));
    EXPECT_FALSE(loader().IsCached(At(kPngPath)));
    EXPECT_TRUE(loader().IsCached(At(kJpegPath)));
    EXPECT_EQ(loader().CachedBytes(), 256u);
    loader().SetByteBudget(100);
    EXPECT_EQ(loader().CachedBytes(), 0u);
    Load(At(kJpegPath));
    ASSERT_TRUE(Await(3));
    EXPECT_TRUE(results[2]);
    EXPECT_FALSE(loader().IsCached(At(kJpegPath)));
}

// A refused address fails in the next frame too, without a request.
TEST_F(PictureLoaderTest, ARefusedAddressFailsAFrameLater) {
    Load("ftp://127.0.0.1/x.png");
    EXPECT_TRUE(results.empty());
    Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error(), "only https addresses are fetched");
}

}  // namespace
}  // namespace Quillamor::Widgets::Testing
