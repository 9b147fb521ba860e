#include <gtest/gtest.h>

#include "platform/bundles/bundle.h"
#include "platform/engine/console.h"
#include "platform/ui/bundle_sprite_decoder.h"
#include "platform/ui/picture_sprite.h"
#include "tests/platform/bundles/source_folder.h"
#include "tests/support/picture_files.h"

namespace {

using quill::bundles::asset_types::kSprite;
using quill::ui::Sprite;

std::shared_ptr<const quill::image::ImageDecoder> Pictures() { return std::make_shared<quill::image::PngJpegDecoder>(); }

// A bundle's sprites come out as UI sprites with their pixels, drawn around their centre; an RGBA
// sprite as packed, a PNG one decoded.
TEST(BundleSprites, BundlePicturesBecomeSpritesWithPixels) {
    SourceFolder folder("sprites");
    folder.Write("bundle.json", R"({"assets": [
      {"name": "tile", "type": "sprite", "source": "tile.rgba", "width": 2, "height": 1},
      {"name": "icon", "type": "sprite", "source": "icon.png"}]})");
    folder.Write("tile.rgba", std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128});
    std::vector<uint8_t> icon = quill::test::Filled(3, 2, 0, 255, 0);
    folder.Write("icon.png", quill::test::EncodePng(3, 2, icon));
    auto bundle = quill::bundles::Bundle::Read("sprites", folder.Pack(), quill::ui::BundleDecodersWithSprites(Pictures()));
    ASSERT_NE(bundle, nullptr);

    auto tile = bundle->Load<Sprite>("tile", kSprite);
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->texture(), nullptr);
    EXPECT_EQ(tile->size(), (quill::engine::Vec2{2, 1}));
    EXPECT_EQ(tile->pivot(), (quill::engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(tile->texture()->argb(), (std::vector<uint32_t>{0xFFFF0000u, 0x800000FFu}));

    auto png = bundle->Load<Sprite>("icon", kSprite);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->size(), (quill::engine::Vec2{3, 2}));
    EXPECT_EQ(png->texture()->Pixel(2, 1), 0xFF00FF00u);
}

// A PNG entry that is only a header (or lies about its size) does not decode: the bundle reports
// it like any broken asset.
TEST(BundleSprites, AnUndecodablePngIsABrokenAsset) {
    SourceFolder folder("broken");
    folder.Write("bundle.json", R"({"assets": [{"name": "icon", "type": "sprite", "source": "icon.png"}]})");
    folder.Write("icon.png", PngHeader(3, 2));
    auto bundle = quill::bundles::Bundle::Read("broken", folder.Pack(), quill::ui::BundleDecodersWithSprites(Pictures()));
    ASSERT_NE(bundle, nullptr);
    quill::engine::ConsoleCapture log;
    EXPECT_EQ(bundle->Load<Sprite>("icon", kSprite), nullptr);
    EXPECT_NE(log.Text().find("the sprite 'icon' can't be decoded: the PNG picture is cut short"), std::string::npos) << log.Text();
}

// The demo bundles' pictures are real files, so every sprite of them decodes.
TEST(BundleSprites, TheDemoBundlesSpritesDecode) {
    for (const char* name : {"gameconfig", "golden_quill"}) {
        auto bundle = quill::bundles::Bundle::Open(std::filesystem::path(QUILL_DEMO_BUNDLE_DIR) / name,
                                                   quill::ui::BundleDecodersWithSprites(Pictures()));
        ASSERT_NE(bundle, nullptr) << name;
        quill::engine::AssetLibrary library;
        EXPECT_TRUE(bundle->LoadAllInto(library)) << name;
        for (const auto& entry : bundle->assets()) {
            if (entry.type == kSprite) {
                EXPECT_NE(library.Find<Sprite>(entry.name), nullptr) << entry.name;
            }
        }
    }
}

TEST(PictureSprite, DownloadedPicturesKeepTheirPivot) {
    auto sprite = quill::ui::DecodePictureSprite(quill::image::PngJpegDecoder(), "banner",
                                                 quill::test::EncodeJpeg(8, 4, quill::test::Filled(8, 4, 0, 0, 0)), {0, 0});
    ASSERT_TRUE(sprite.ok()) << sprite.error();
    EXPECT_EQ((*sprite)->pivot(), (quill::engine::Vec2{0, 0}));
    EXPECT_EQ((*sprite)->size(), (quill::engine::Vec2{8, 4}));
    EXPECT_FALSE(quill::ui::DecodePictureSprite(quill::image::PngJpegDecoder(), "x", std::vector<uint8_t>{1, 2}, {0, 0}).ok());
}

}  // namespace
