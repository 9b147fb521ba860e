#include "screen_scene.h"

#include "core/ui/register.h"
#include "core/ui/views/fading_view.h"
#include "platform/anim/register.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_components.h"

using namespace quill::engine;

namespace {

// Gives the layer a canvas and raycaster of its own, so its depth and its input can be set apart
// from the others. A higher order lies in front.
GameObject* Layer(World& world, const char* name, int order) {
    GameObject* layer = world.CreateObject(name);
    layer->AddComponent<quill::ui::RectTransform>();
    layer->AddComponent<quill::ui::Canvas>()->sortingOrder = order;
    layer->AddComponent<quill::ui::GraphicRaycaster>();
    return layer;
}

template <class View>
View* AddView(GameObject* parent, const char* name, const std::shared_ptr<Journal>& journal) {
    GameObject* object = parent->world().CreateObject(name, parent);
    object->AddComponent<quill::ui::RectTransform>();
    View* view = object->AddComponent<View>();
    // Views without a journal member, such as UILoading, are skipped at compile time, so entering
    // or leaving them leaves no line.
    if constexpr (requires { view->journal; }) view->journal = journal;
    return view;
}

}  // namespace

ScreenScene::ScreenScene() {
    quill::ui::RegisterComponents(world.registry());
    quill::anim::RegisterComponents(world.registry());
    Quillamor::UIs::RegisterComponents(world);
    world.CreateObject("DebugMgr")->AddComponent<Quillamor::Mgrs::DebugMgr>()->isScreenDebug = false;

    layers[0] = Layer(world, "UILayer1", 0);
    layers[1] = Layer(world, "UILayer2", 1);
    layers[2] = Layer(world, "UILayer3", 2);
    loading = AddView<Quillamor::UIs::UILoading>(layers[0], "Loading", journal);
    empty = AddView<Quillamor::UIs::UIEmpty>(layers[0], "Empty", journal);
    lobby = AddView<JournalingView>(layers[0], "Lobby", journal);
    ranking = AddView<PanelRanking>(layers[0], "Ranking", journal);
    themeJackpot = AddView<PanelThemeJackpot>(layers[0], "ThemeJackpot", journal);
    spinProgress = AddView<SpinProgressPanelDouble>(layers[0], "SpinProgress", journal);
    overlayBar = AddView<OverlayBarDouble>(layers[1], "OverlayBar", journal);
    topBar = AddView<TopBarDouble>(overlayBar->gameObject(), "TopBar", journal);
    bottomBar = AddView<JournalingView>(overlayBar->gameObject(), "BottomBar", journal);
    inGameBar = AddView<InGameBarDouble>(overlayBar->gameObject(), "InGameBar", journal);
    overlayBar->topBar = topBar;
    overlayBar->bottomBar = bottomBar;
    overlayBar->inGameBar = inGameBar;
    loginScreen = AddView<LoginScreenDouble>(layers[2], "Main", journal);
    fading = Quillamor::UIs::BuildFadingView(*Layer(world, "UIFadingLayer", 100));
    for (auto* hidden : {lobby->gameObject(), loading->gameObject(), empty->gameObject(), overlayBar->gameObject(),
                         loginScreen->gameObject()})
        hidden->SetActive(false);

    GameObject* mgr = world.CreateObject("UIMgr");
    uiMgr = mgr->AddComponent<Quillamor::Mgrs::UIMgr>();
    views = mgr->AddComponent<Quillamor::Mgrs::UIMgr_UIViewHandler>();
    uiMgr->_uiViewHandler = views;
    uiMgr->_uiLayer1 = layers[0];
    uiMgr->_uiLayer2 = layers[1];
    uiMgr->_uiLayer3 = layers[2];
    auto& c = views->_uiContainer;
    c._mainUI = loginScreen;
    c._lobbyUI = lobby;
    c._overlayBarUI = overlayBar;
    c._fadingUI = fading;
    c._emptyUI = empty;
    c._loadingUI = loading;
    c._inGameJackpotNRankingUI = ranking;
    c._inGameRoomThemeJackpotUI = themeJackpot;
    c._inGameRoomSpinProgressUI = spinProgress;
    views->_inGameJackPotAttachmentPt1 = world.CreateObject("AttachOpen", layers[0]);
    views->_inGameJackPotAttachmentPt2 = world.CreateObject("AttachClosed", layers[0]);
}

Journal ScreenScene::Take() {
    // The lines are moved out, but the vector the doubles point to stays in place. A moved-from
    // vector has no guaranteed content, so clear is needed to make it empty for certain.
    Journal taken = std::move(*journal);
    journal->clear();
    return taken;
}
