// The lobby's banner carousel and the overlay bar's notice bar in the frame loop: a frame of a
// carousel of three banners (rotating every 5 s) against one of a single banner (idle), and a
// realtime notice list of three arriving at the notice bar, shown until its boxes are all in
// place (per notice).
#include <benchmark/benchmark.h>

#include <memory>

#include "lobby/overlay_bar/overlay_bar_template.h"
#include "lobby/overlay_bar/ui_overlay_bar_notice_bar.h"
#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_templates.h"
#include "lobby/screen/ui_lobby_ad_banner_handler.h"
#include "lobby/widgets/player_icon_template.h"
#include "platform/anim/animation_system.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/anim/register.h"
#include "platform/ui/ui_components.h"

namespace {

constexpr float kFrame = 1.0f / 60;
using Quillamor::Events::EventUILobbyADShortCutBtn;
using Quillamor::UIs::UILobbyAdBannerHandler;

EventUILobbyADShortCutBtn* Slot(quill::engine::World& world, const char* name) {
    quill::engine::GameObject* object = world.CreateObject(name);
    auto* slot = object->AddComponent<EventUILobbyADShortCutBtn>();
    quill::engine::GameObject* picture = world.CreateObject("Picture", object);
    picture->AddComponent<quill::ui::Image>();
    slot->urlImage = picture->AddComponent<UIElement_URLImage>();
    return slot;
}

struct Carousel {
    quill::engine::World world;
    UILobbyAdBannerHandler* handler = nullptr;

    explicit Carousel(int banners) {
        quill::ui::RegisterComponents(world.registry());
        handler = world.CreateObject("Banners")->AddComponent<UILobbyAdBannerHandler>();
        handler->_bottomADBanner = Slot(world, "BottomBanner");
        handler->_topADBanner = Slot(world, "TopBanner");
        UILobbyAdBannerHandler::Promotions promotions;
        for (int i = 0; i < banners; ++i) {
            auto promotion = std::make_shared<Quillamor::API::PromotionInfoReply::PromotionInfo>();
            promotion->promotionId = std::to_string(500 + i);
            promotion->haveBanner = "true";
            promotion->urlFiles.bannerImg = "slot/files/promotion/banner_" + std::to_string(i) + ".png";
            promotions.push_back(promotion);
        }
        handler->Init(promotions);
        world.Step(kFrame);
    }
};

void BM_CarouselFrame(benchmark::State& state) {
    Carousel scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.world.Step(kFrame);
    state.SetItemsProcessed(int64_t(state.iterations()));  // frames
}

struct Notices {
    quill::engine::World world;
    UIOverlayBar_NoticeBar* bar = nullptr;
    std::shared_ptr<UIOverlayBar_NoticeBar::ResponseData> list = std::make_shared<UIOverlayBar_NoticeBar::ResponseData>();

    Notices() {
        quill::ui::RegisterComponents(world.registry());
        quill::anim::RegisterComponents(world.registry());
        Quillamor::UIs::RegisterOverlayBarComponents(world);
        Quillamor::UIs::LoadPlayerIconTemplate(world);
        Quillamor::UIs::LoadNoticeBoxTemplates(world);
        quill::engine::GameObject* object = world.CreateObject("NoticeBar");
        bar = object->AddComponent<UIOverlayBar_NoticeBar>();
        bar->_themeJackpotNoticeBoxPrefab = world.assets().Find<quill::engine::Template>("UIOverlayBar_NoticeBar_ThemeJackpot");
        bar->_missionNoticeBoxPrefab = world.assets().Find<quill::engine::Template>("UIOverlayBar_NoticeBar_MissionComplete");
        bar->_noticeBoxParent = world.CreateObject("NoticeBoxes", object);
        for (const char* type : {"ThemeJackpot", "MISSION", "mission"}) {
            Quillamor::API::PlayerMsgNoticeReply::MessageInfo message;
            message.msgType = type;
            message.detail1 = "Lucky Lena";
            message.detail2 = "2,500,000";
            list->message.push_back(message);
        }
    }

    // The boxes shown so far go, as after their slide-out.
    void Clear() {
        for (const auto& box : bar->messagesList)
            if (box) world.Destroy(box->gameObject());
        bar->messagesList.clear();
        world.Step(kFrame);
    }
};

// From the list's arrival until its third box is placed (0.2 s of frames), then the boxes cleared.
void BM_NoticeListShown(benchmark::State& state) {
    Notices scene;
    for (auto _ : state) {
        scene.bar->ShowNoticeBox(scene.list);
        for (int frame = 0; frame < 15; ++frame) scene.world.Step(kFrame);
        if (scene.bar->messagesList.size() != scene.list->message.size()) state.SkipWithError("the boxes were not all shown");
        scene.Clear();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(scene.list->message.size()));  // notices
}

}  // namespace

BENCHMARK(BM_CarouselFrame)->Arg(1)->Arg(3);
BENCHMARK(BM_NoticeListShown);
