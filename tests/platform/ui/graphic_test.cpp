/*
 * Checks the values that images and labels hold, without drawing them. One test clamps the fill
 * amount, one sizes an image to its sprite, and one carries fields from JSON through a template
 * into a live object and on into a clone of that object. The last asks the registry, filled by the
 * fixture, which component types bundles may use.
 */
#include "platform/engine/template.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

using namespace quill::engine;
using namespace quill::ui;

TEST_F(UiTest, ImageFillStaysWithinZeroToOne) {
    auto* image = Box("Bar", Layer("Layer"))->AddComponent<Image>();
    // One image takes the values in turn, so each set has to replace the one before. NaN needs its
    // own row because it compares false with both limits, and it must end as 0.
    for (auto [set, expect] : std::initializer_list<std::pair<float, float>>{
             {0.25f, 0.25f}, {1.5f, 1}, {-0.5f, 0}, {std::nanf(""), 0}}) {
        image->SetFillAmount(set);
        EXPECT_EQ(image->fillAmount(), expect) << set;
    }
}

TEST_F(UiTest, NativeSizeIsTheSpritesPixelsWhateverTheAnchors) {
    GameObject* icon = Box("Icon", Box("Frame", Layer("Layer"), {0, 0}, {300, 300}));
    auto* rect = icon->GetComponent<RectTransform>();
    // With anchorMin at 0 the rect now spans its parent, and sizeDelta adds to that span: 300 +
    // 100 = 400 each way, the size expected before a sprite is set.
    rect->anchorMax = {1, 1};  // stretched
    auto* image = icon->AddComponent<Image>();

    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(rect->rect().size, (Vec2{400, 400}));
    image->sprite = std::make_shared<Sprite>("avatar", Vec2{148, 140});
    image->SetNativeSize();
    EXPECT_EQ(rect->rect().size, (Vec2{148, 140}));
    // The anchors must have come together, because on stretched anchors the parent's 300 would
    // still be part of the size and a resized frame would resize the icon.
    EXPECT_EQ(rect->anchorMax, rect->anchorMin);
}

TEST_F(UiTest, LabelAndImageFieldsSurviveATemplateBuildAndAClone) {
    // The JSON names its sprite only as "coin" and Parse is given no world, so the sprite has to
    // be among the world's assets before Instantiate runs.
    world.assets().Add(std::make_shared<Sprite>("coin", Vec2{64, 64}));
    std::string error;
    // Enum fields are plain numbers here: type 3 must arrive as Filled, fillMethod 0 as Horizontal
    // and alignment 4 as MiddleCenter. Renumbering those enums would change what existing
    // templates mean.
    auto banner = Template::Parse("Banner", R"({
      "name": "Banner",
      "components": [
        { "type": "RectTransform", "fields": { "sizeDelta": [300, 80], "anchoredPosition": [5, 6] } },
        { "type": "Image", "fields": { "sprite": "coin", "color": [1, 1, 1, 0.5], "type": 3, "fillAmount": 0.4,
                                       "fillMethod": 0, "fillOrigin": 1, "raycastTarget": false } } ],
      "children": [ { "name": "Win", "components": [ { "type": "Text", "fields": {
          "text": "<b>BIG</b> WIN", "fontSize": 36, "alignment": 4, "richText": false, "color": [1, 0.8, 0, 1],
          "outline": { "enabled": true, "color": [0, 0, 0, 1], "distance": [2, -2] },
          "enableVertexGradient": true,
          "colorGradient": { "topLeft": [1, 0, 0, 1], "topRight": [0, 1, 0, 1],
                             "bottomLeft": [0, 0, 1, 1], "bottomRight": [1, 1, 0, 1] } } } ] } ]
    })", &error);
    ASSERT_TRUE(banner) << error;
    GameObject* built = world.Instantiate(*banner, Layer("Layer"));
    // Cloned from the built object, not from the template, so a field lost in either step fails
    // the loop below.
    GameObject* clone = world.Instantiate(*built);

    for (GameObject* copy : {built, clone}) {
        auto* image = copy->GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite->name(), "coin");
        EXPECT_EQ(image->color(), (Color{1, 1, 1, 0.5f}));
        EXPECT_EQ(image->type, ImageType::Filled);
        EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
        EXPECT_EQ(image->fillMethod, FillMethod::Horizontal);
        EXPECT_EQ(image->fillOrigin, 1);
        EXPECT_FALSE(image->raycastTarget);
        EXPECT_EQ(copy->GetComponent<RectTransform>()->anchoredPosition, (Vec2{5, 6}));

        auto* text = copy->Find("Win")->GetComponent<Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, "<b>BIG</b> WIN");
        EXPECT_EQ(text->fontSize, 36);
        EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
        EXPECT_FALSE(text->richText);
        EXPECT_EQ(text->color(), (Color{1, 0.8f, 0, 1}));
        EXPECT_TRUE(text->outline.enabled);
        EXPECT_EQ(text->outline.color, (Color{0, 0, 0, 1}));
        EXPECT_EQ(text->outline.distance, (Vec2{2, -2}));
        EXPECT_TRUE(text->enableVertexGradient);
        EXPECT_EQ(text->colorGradient.topLeft, (Color{1, 0, 0, 1}));
        EXPECT_EQ(text->colorGradient.topRight, (Color{0, 1, 0, 1}));
        EXPECT_EQ(text->colorGradient.bottomLeft, (Color{0, 0, 1, 1}));
        EXPECT_EQ(text->colorGradient.bottomRight, (Color{1, 1, 0, 1}));
    }
}

TEST_F(UiTest, EveryUiTypeMayComeInABundle) {
    for (const char* type : {"RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "GraphicRaycaster", "Image", "Text",
                             "Button", "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup",
                             "ContentSizeFitter", "ScrollRect", "LineRenderer", "Camera"})
        EXPECT_TRUE(world.registry().AllowedInBundles(type)) << type;
}
