/*
 * Packs one asset of each standard type, some in two forms, and checks that loading gives back
 * what the source files held. For every test the fixture writes the sources, packs them, writes
 * the bundle to disk and opens it again, so the whole path from folder to file to asset is used.
 * The tests then look at content, lifetime, name matching, filling a library and replacing a
 * decoder.
 */
#include <gtest/gtest.h>

#include "platform/bundles/bundle.h"
#include "platform/bundles/bytes_asset.h"
#include "platform/bundles/clip_data.h"
#include "platform/bundles/json_document.h"
#include "platform/bundles/sprite_data.h"
#include "platform/bundles/text_asset.h"
#include "platform/engine/console.h"
#include "platform/engine/template.h"
#include "source_folder.h"

using namespace quill::bundles;
using quill::engine::AssetLibrary;
using quill::engine::ConsoleCapture;
using quill::engine::Template;

namespace {

// The order counts, since a test expects 'Scene' at index 1. 'icon' gives no size because it is
// taken from the PNG header. 'bgm' has a length but no samples, while 'beep' has samples and
// leaves its length to be worked out from them.
const char* kListing = R"({"assets": [
  {"name": "cfg", "type": "json", "source": "cfg.json"},
  {"name": "Scene", "type": "template", "source": "scene.template.json"},
  {"name": "readme", "type": "text", "source": "readme.txt"},
  {"name": "blob", "type": "bytes", "source": "blob.bin"},
  {"name": "tile", "type": "sprite", "source": "tile.rgba", "width": 2, "height": 1},
  {"name": "icon", "type": "sprite", "source": "icon.png"},
  {"name": "bgm", "type": "clip", "length": 12.5},
  {"name": "beep", "type": "clip", "source": "beep.pcm", "sampleRate": 8000, "channels": 2}
]})";

// Zero bytes and bytes above 0x7F would show up any step that treats the content as text.
const std::vector<uint8_t> kBlob = {0, 1, 2, 0xFF, 0, 0x80};
// Two pixels of four bytes each, to match the 2 by 1 size in the listing.
const std::vector<uint8_t> kTile = {255, 0, 0, 255, 0, 0, 255, 128};
// Holds both ends of the 16-bit range and negative values, so a mistake in byte order or sign is
// seen. Six samples in two channels make 3 frames.
const std::vector<int16_t> kBeep = {0, 1000, -1000, 32767, -32768, 7};

struct RoundTripTest : ::testing::Test {
    // Must stay declared before the file path, whose initial value is built from it. Members are
    // destroyed in reverse order, so the bundle is gone before the folder is removed.
    SourceFolder folder{"every_type"};
    std::filesystem::path file = folder.path() / "out" / "every_type";
    std::unique_ptr<Bundle> bundle;

    // A fatal failure in here makes the framework skip the test body, so the tests can use the
    // bundle without checking it again.
    void SetUp() override {
        folder.Write("bundle.json", kListing);
        folder.Write("cfg.json", R"({ "coins": "100", "icons": [ {"casino_id": "1", "casinoSprites": "icon"} ] })");
        folder.Write("scene.template.json", R"({"name": "Room", "children": [{"name": "Reels", "active": false}]})");
        folder.Write("readme.txt", "Spin \xE2\x9C\x93\n");
        folder.Write("blob.bin", kBlob);
        folder.Write("tile.rgba", kTile);
        folder.Write("icon.png", PngHeader(3, 2));
        folder.Write("beep.pcm", PcmBytes(kBeep));
        // An empty optional means success; otherwise it holds a value and the test stops.
        ASSERT_EQ(quill::tools::WriteBundleFile(folder.Pack(), file), std::nullopt);
        bundle = Bundle::Open(file);
        ASSERT_NE(bundle, nullptr);
    }
};

}  // namespace

TEST_F(RoundTripTest, EveryAssetTypeComesBackAsPacked) {
    ASSERT_EQ(bundle->assets().size(), 8u);
    EXPECT_EQ(bundle->assets()[1].name, "Scene");
    EXPECT_EQ(bundle->assets()[1].type, "template");

    auto cfg = bundle->Load<JsonDocument>("cfg", asset_types::kJson);
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->root()["icons"][0]["casinoSprites"], "icon");

    auto scene = bundle->Load<Template>("Scene", asset_types::kTemplate);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->tree()["children"][0]["name"], "Reels");

    auto readme = bundle->Load<TextAsset>("readme", asset_types::kText);
    ASSERT_NE(readme, nullptr);
    EXPECT_EQ(readme->text(), "Spin \xE2\x9C\x93\n");

    auto blob = bundle->Load<BytesAsset>("blob", asset_types::kBytes);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->bytes(), kBlob);

    struct SpriteCase {
        const char* name;
        PixelFormat format;
        uint32_t width, height;
        std::vector<uint8_t> bytes;
    };
    // A PNG comes back as the very bytes that were packed, not as decoded pixels; only its size is
    // read from the header.
    for (const SpriteCase& c : {SpriteCase{"tile", PixelFormat::Rgba8, 2, 1, kTile}, SpriteCase{"icon", PixelFormat::Png, 3, 2, PngHeader(3, 2)}}) {
        auto sprite = bundle->Load<SpriteData>(c.name, asset_types::kSprite);
        ASSERT_NE(sprite, nullptr) << c.name;
        EXPECT_EQ(sprite->format(), c.format) << c.name;
        EXPECT_EQ(sprite->width(), c.width) << c.name;
        EXPECT_EQ(sprite->height(), c.height) << c.name;
        EXPECT_EQ(sprite->bytes(), c.bytes) << c.name;
    }

    auto bgm = bundle->Load<ClipData>("bgm", asset_types::kClip);
    ASSERT_NE(bgm, nullptr);
    EXPECT_FLOAT_EQ(bgm->length(), 12.5f);
    EXPECT_TRUE(bgm->samples().empty());

    auto beep = bundle->Load<ClipData>("beep", asset_types::kClip);
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->samples(), kBeep);
    EXPECT_EQ(beep->channels(), 2u);
    EXPECT_EQ(beep->sampleRate(), 8000u);
    // 3 frames at 8000 per second. Counting all 6 samples would give twice the length.
    EXPECT_FLOAT_EQ(beep->length(), 3.0f / 8000);
}

// A loaded asset must own its data: neither the bundle object nor its file is left when the
// content is compared.
TEST_F(RoundTripTest, AssetsOutliveTheBundle) {
    auto readme = bundle->Load<TextAsset>("readme", asset_types::kText);
    auto tile = bundle->Load<SpriteData>("tile", asset_types::kSprite);
    bundle.reset();
    std::filesystem::remove(file);
    ASSERT_NE(readme, nullptr);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(readme->text(), "Spin \xE2\x9C\x93\n");
    EXPECT_EQ(tile->bytes(), kTile);
}

// The loaded asset carries the name from the listing, not the spelling it was asked for, and a
// difference in case isn't worth a console line.
TEST_F(RoundTripTest, NamesMatchIgnoringCaseAndKeepTheirPackedSpelling) {
    ConsoleCapture log;
    auto scene = bundle->Load("scene", asset_types::kTemplate);
    auto cfg = bundle->Load("CFG", asset_types::kJson);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(scene->name(), "Scene");
    EXPECT_EQ(cfg->name(), "cfg");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RoundTripTest, LoadAllIntoFillsALibraryUnderPackedNames) {
    AssetLibrary library;
    EXPECT_TRUE(bundle->LoadAllInto(library));
    EXPECT_NE(library.Find<Template>("Scene"), nullptr);
    EXPECT_NE(library.Find<SpriteData>("icon"), nullptr);
    EXPECT_NE(library.Find<ClipData>("beep"), nullptr);
    EXPECT_NE(library.Find<JsonDocument>("cfg"), nullptr);
}

// Registering a decoder for a type that already has one replaces it, and a bundle opened with that
// set uses it for each load of the type.
TEST_F(RoundTripTest, ARegisteredDecoderTakesOverItsType) {
    struct UiSprite : quill::engine::Asset {
        UiSprite(std::string name, uint32_t w) : Asset(std::move(name)), width(w) {}
        uint32_t width;
    };
    AssetDecoders decoders = AssetDecoders::Standard();
    decoders.Register(asset_types::kSprite, [](const AssetEntry& entry, std::span<const uint8_t> bytes) -> Decoded {
        // The usual decoder still does the checking. When it gives no asset its result is passed
        // on unchanged, so the reason isn't lost.
        Decoded data = DecodeSprite(entry, bytes);
        if (data.asset == nullptr) return data;
        // The static cast relies on DecodeSprite producing a SpriteData. The new asset takes the
        // entry's name and keeps only the width.
        return {std::make_shared<UiSprite>(entry.name, std::static_pointer_cast<SpriteData>(data.asset)->width()), {}};
    });
    auto own = Bundle::Open(file, decoders);
    ASSERT_NE(own, nullptr);
    auto icon = own->Load<UiSprite>("icon", asset_types::kSprite);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 3u);

    ConsoleCapture log;
    // The type tag is right, but the object is now a UiSprite, so asking for the old class gives
    // null and an error, not a wrong cast.
    EXPECT_EQ(own->Load<SpriteData>("icon", asset_types::kSprite), nullptr);
    EXPECT_TRUE(log.Contains("another class"));
}
