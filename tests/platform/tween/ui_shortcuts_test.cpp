/*
 * Checks the tween shortcuts for UI components: colour, alpha, fill and anchored position, several
 * of them running at once on one panel. It also checks that destroying a component ends its tween
 * without callbacks.
 */
#include "tween_fixture.h"

#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/text.h"

using namespace quill::tween;
using quill::engine::Color;
using quill::engine::Vec2;
namespace ui = quill::ui;

TEST_F(TweenTest, UiShortcutsDriveColourAlphaFillAndAnchoredPosition) {
    auto* panel = world.CreateObject("panel");
    auto* image = panel->AddComponent<ui::Image>();
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    auto* rect = panel->AddComponent<ui::RectTransform>();
    auto* label = world.CreateObject("label")->AddComponent<ui::Text>();
    label->SetColor({1, 0, 0, 1});

    ColorTo(image, {0.5f, 0.5f, 0.5f, 1}, 1).SetEase(Ease::Linear);
    Fade(label, 0, 1).SetEase(Ease::Linear);
    Fade(group, 0, 1).SetEase(Ease::Linear).From();  // from 0, written at once, back up to 1
    FillAmount(image, 0.25f, 1);
    AnchorPos(rect, {40, -20}, 1).SetEase(Ease::Linear);
    // The delay lets the first move finish, so the offset is taken from y = -20 and ends at -10.
    AnchorPosY(rect, 10, 1).SetRelative().SetDelay(1);
    EXPECT_EQ(group->alpha(), 0);

    Run(2);
    // Halfway from white, the image's starting colour, to 0.5 grey: (1 + 0.5) / 2 = 0.75.
    EXPECT_EQ(image->color(), (Color{0.75f, 0.75f, 0.75f, 1}));
    EXPECT_EQ(label->color(), (Color{1, 0, 0, 0.5f}));  // the alpha alone
    EXPECT_EQ(group->alpha(), 0.5f);
    EXPECT_EQ(rect->anchoredPosition, (Vec2{20, -10}));
    Run(2);
    EXPECT_EQ(image->fillAmount(), 0.25f);
    EXPECT_EQ(rect->anchoredPosition, (Vec2{40, -20}));
    Run(4);
    // Eight frames make 2 s: 1 s of delay and 1 s of movement. The x value stays at 40 because
    // this tween writes y alone.
    EXPECT_EQ(rect->anchoredPosition, (Vec2{40, -10}));
    EXPECT_EQ(group->alpha(), 1);
}

TEST_F(TweenTest, UiTweenDiesWithItsComponent) {
    auto* image = world.CreateObject("icon")->AddComponent<ui::Image>();
    Tween fade = Fade(image, 0, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    world.Step(kDt);
    // The component is destroyed here, not its object, and that is enough to end the fade. Neither
    // OnComplete nor OnKill is noted.
    world.Destroy(image);
    Run(5);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(journal.empty());
}
