/*
 * Builds a small lobby and popup screen with two line renderers, then compares the whole text that
 * ScreenDump gives for that world. Canvases come in sorting order with children indented under
 * their parents, and lines follow the canvases. A second pass flips two enabled flags on the same
 * world and checks that the dump follows.
 */
#include "platform/ui/canvas_group.h"
#include "platform/ui/line_renderer.h"
#include "platform/ui/screen_dump.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

using namespace quill::engine;
using namespace quill::ui;

TEST_F(UiTest, ScreenDumpListsWhatShowsByCanvasOrder) {
    // Popups is created first but has the higher order, so Lobby leading the dump can only come
    // from the sorting order.
    GameObject* popups = Layer("Popups", 10);
    GameObject* lobby = Layer("Lobby", 0);
    GameObject* top = Box("TopBar", lobby);
    auto* coins = Box("Coins", top)->AddComponent<Text>();
    coins->text = "1,250 \"coins\"\nnow";
    auto* bar = Box("LvBar", top)->AddComponent<Image>();
    bar->sprite = std::make_shared<Sprite>("bar_fill", Vec2{10, 10});
    bar->type = ImageType::Filled;
    bar->SetFillAmount(0.25f);
    bar->SetAlpha(0.5f);
    ButtonBox("Play", lobby)->interactable = false;
    Box("Empty", Box("Holder", lobby));  // shows nothing: left out
    GameObject* hidden = Box("Hidden", lobby);
    Box("Inner", hidden)->AddComponent<Text>()->text = "secret";
    hidden->SetActive(false);

    GameObject* popup = Box("DailyGift", popups);
    // The group's 0.75 is printed on its own line and not multiplied into Claim, which still reads
    // a=1.
    popup->AddComponent<CanvasGroup>()->SetAlpha(0.75f);
    ButtonBox("Claim", popup);
    lobby->GetComponent<GraphicRaycaster>()->SetEnabled(false);  // a popup is open

    GameObject* line = world.CreateObject("PayLine3");
    auto* renderer = line->AddComponent<LineRenderer>();
    renderer->positions.resize(6);
    renderer->tint.a = 0.5f;
    world.CreateObject("PayLine4")->AddComponent<LineRenderer>()->SetEnabled(false);

    EXPECT_EQ(ScreenDump(world),
              "canvas Lobby order=0  raycaster off\n"
              "  TopBar\n"
              "    Coins  text=\"1,250 \\\"coins\\\"\\nnow\"\n"
              "    LvBar  image='bar_fill' a=0.5 fill=0.25\n"
              "  Play  image='' a=1  button(not interactable)\n"
              "canvas Popups order=10\n"
              "  DailyGift  group a=0.75\n"
              "    Claim  image='' a=1  button(tappable)\n"
              "line PayLine3 points=6 a=0.5\n");

    popups->GetComponent<Canvas>()->SetEnabled(false);
    lobby->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    std::string dump = ScreenDump(world);
    EXPECT_EQ(dump.find("DailyGift"), std::string::npos);
    // The newline right after order=0 is part of the check: it shows that the "raycaster off" note
    // is gone.
    EXPECT_NE(dump.find("canvas Lobby order=0\n"), std::string::npos);
}
