#include "app/main_scene.h"

#include "app/audio_scene.h"
#include "app/popup_scene.h"
#include "app/request_templates.h"
#include "app/task_app_game_start.h"
#include "core/bundles/asset_bundle_mgr.h"
#include "core/debug/debug_mgr.h"
#include "core/popups/content_template.h"
#include "core/settings/player_prefs_mgr.h"
#include "core/tasks/task_mgr.h"
#include "core/ui/full_screen_object.h"
#include "core/ui/register.h"
#include "core/ui/screen_touch_mgr.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "core/ui/views/fading_view.h"
#include "lobby/room_entry/register_room_entry_components.h"
#include "features/store/my_iap_button_manager.h"
#include "lobby/effects/animation_model_manager.h"
#include "lobby/effects/animation_model_presets.h"
#include "lobby/effects/register_tween_presets.h"
#include "lobby/effects/resource_effect_layer.h"
#include "lobby/overlay_bar/overlay_bar_template.h"
#include "lobby/overlay_bar/ui_overlay_bar.h"
#include "lobby/screen/lobby_screen_template.h"
#include "lobby/screen/ui_lobby.h"
#include "lobby/widgets/ui_common.h"
#include "platform/anim/register.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/ui_components.h"
#include "server/api/api_mgr.h"
#include "server/api/server_mode_mgr.h"
#include "server/session/register_login_screen_components.h"
#include "server/session/session_objects.h"
#include "server/session/ui_main.h"
#include "server/socket/socket_io_component.h"
#include "server/socket/socket_io_mgr.h"
#include "server/socket/socket_objects.h"
#include "server/state/store_objects.h"
#include "slot_room/buttons/slot_buttons_content.h"
#include "slot_room/panels/in_game_panels_content.h"
#include "slot_room/scene/room_scene_content.h"
#include "slot_room/spin_progress/spin_progress_content.h"

namespace {

using quill::engine::GameObject;
using quill::engine::World;

// Makes a full-screen object without a parent, with its own canvas and raycaster. Layers differ
// only in name and sorting order; the gap between 20 and 100 leaves room for the popup holders at
// 50 and 60.
GameObject* CreateLayer(World& world, const char* name, int order) {
    GameObject* layer = Quillamor::UIs::CreateFullScreenObject(world, name, nullptr);
    layer->AddComponent<quill::ui::Canvas>()->sortingOrder = order;
    layer->AddComponent<quill::ui::GraphicRaycaster>();
    return layer;
}

// A screen of the layer, hidden until the screen manager enters it.
template <class View>
View* CreateScreen(World& world, const char* name, GameObject* layer) {
    GameObject* object = Quillamor::UIs::CreateFullScreenObject(world, name, layer);
    // Has to come before AddComponent: on an active object the view would come to life at once
    // instead of waiting for the screen manager.
    object->SetActive(false);
    return object->AddComponent<View>();
}

// The login screen, from its template, on layer 3: its input is the screen's own to switch, apart
// from the layers the popups and the start-up switch off. Hidden until the start-up enters it.
Quillamor::UIs::UIMain* BuildLoginScreen(World& world, GameObject* layer3) {
    Quillamor::UIs::RegisterLoginScreenComponents(world);
    auto description = Quillamor::Mgrs::LoadContentTemplate(world, "UIMain", "screens/UIMain.template.json");
    if (description == nullptr) return nullptr;
    GameObject* screen = world.Instantiate(*description, layer3);
    screen->SetActive(false);
    return screen->GetComponent<Quillamor::UIs::UIMain>();
}

// The lobby, from its template, on layer 1 below the loading screen; hidden until the login enters it.
Quillamor::UIs::UIView* BuildLobby(World& world, GameObject* layer1) {
    Quillamor::UIs::RegisterLobbyScreenComponents(world);
    auto description = Quillamor::UIs::LoadLobbyTemplate(world);
    if (description == nullptr) return nullptr;
    GameObject* screen = world.Instantiate(*description, layer1);
    screen->SetActive(false);
    return screen->GetComponent<Quillamor::UIs::UILobby>();
}

// The bundle cache with its game-config, casino and pay-line handlers.
void BuildAssetBundleMgr(World& world) {
    GameObject* object = world.CreateObject("AssetBundleMgr");
    auto* casinos = object->AddComponent<Quillamor::Mgrs::AssetBundleMgr_AssetBundleCasinoHandler>();
    auto* gameConfig = object->AddComponent<Quillamor::Mgrs::AssetBundleMgr_AssetBundleGameConfigHandler>();
    auto* payLines = object->AddComponent<Quillamor::Mgrs::AssetBundleMgr_AssetBundlePayLineContainerConfigHandler>();
    auto* mgr = object->AddComponent<Quillamor::Mgrs::AssetBundleMgr>();
    mgr->_casinoABHandler = casinos;
    mgr->_gameConfigABHandler = gameConfig;
    mgr->_paylineContinerConfigABHandler = payLines;
}

// The way back from a room to the lobby, top left on layer 1 just under the overlay bar's top
// strip, above the screens of that layer and below the loading screen; it shows itself only while
// a room is loaded.
void BuildBackButton(World& world, GameObject* layer1) {
    Quillamor::UIs::RegisterRoomEntryComponents(world);
    auto description = Quillamor::Mgrs::LoadContentTemplate(world, "EventUIOverlayBarBackBtn", "widgets/EventUIOverlayBarBackBtn.template.json");
    if (description != nullptr) world.Instantiate(*description, layer1);
}

void BuildScreens(World& world) {
    GameObject* layer1 = CreateLayer(world, "UILayer1", 0);
    GameObject* layer2 = CreateLayer(world, "UILayer2", 10);
    GameObject* layer3 = CreateLayer(world, "UILayer3", 20);
    GameObject* fadingLayer = CreateLayer(world, "UIFadingLayer", 100);

    GameObject* mgr = world.CreateObject("UIMgr");
    auto* uiMgr = mgr->AddComponent<Quillamor::Mgrs::UIMgr>();
    auto* views = mgr->AddComponent<Quillamor::Mgrs::UIMgr_UIViewHandler>();
    uiMgr->_uiViewHandler = views;
    uiMgr->_uiLayer1 = layer1;
    uiMgr->_uiLayer2 = layer2;
    uiMgr->_uiLayer3 = layer3;
    // Above the screens, below the fade.
    BuildPopupHandler(*uiMgr, CreateLayer(world, "PopupInGameHolder", 50), CreateLayer(world, "PopupSystemHolder", 60));

    auto& container = views->_uiContainer;
    // The shared UI holder, marked as such; nothing in it yet.
    GameObject* common = world.CreateObject("UICommon", layer1);
    common->AddComponent<UICommon>();
    container._commonUI = common;
    container._companyLogoUI = CreateScreen<Quillamor::UIs::UICompanyLogo>(world, "UICompanyLogo", layer1);
    container._emptyUI = CreateScreen<Quillamor::UIs::UIEmpty>(world, "UIEmpty", layer1);
    // Above the lobby and the rooms, below the loading screen that covers a room change.
    // The in-room bottom bar builds the slot buttons from their template, so they come first.
    Quillamor::Mgrs::RegisterSlotButtonComponents(world);
    Quillamor::Mgrs::LoadSlotButtonsContent(world);
    container._overlayBarUI = Quillamor::UIs::BuildOverlayBar(world, layer2);
    container._loadingUI = CreateScreen<Quillamor::UIs::UILoading>(world, "UILoading", layer2);
    container._mainUI = BuildLoginScreen(world, layer3);
    container._lobbyUI = BuildLobby(world, layer1);
    // The room's side panels, over the room on layer 1; hidden until a room shows them. Their
    // counting texts and icons are the lobby widgets the overlay bar registered.
    // The spin-progress panel, holding the bar of the room's theme, under the side panels that
    // slide over it.
    Quillamor::Mgrs::RegisterSpinProgressComponents(world);
    Quillamor::Mgrs::BuildSpinProgressPanel(world, layer1, container);
    Quillamor::Mgrs::RegisterInGamePanelComponents(world);
    Quillamor::Mgrs::BuildInGamePanels(world, layer1, container);
    container._fadingUI = Quillamor::UIs::BuildFadingView(*fadingLayer);
    BuildBackButton(world, layer1);
    // Icons fly over the in-room popups that grant them, below the system popups and the fade.
    if (container._overlayBarUI)
        Quillamor::UIs::BuildResourceEffectLayer(world, CreateLayer(world, "ResourceEffectLayer", 55),
                                                 container._overlayBarUI->gameObject());
    views->_inGameJackPotAttachmentPt1 = world.CreateObject("InGameJackPotAttachmentPt1", layer1);
    views->_inGameJackPotAttachmentPt2 = world.CreateObject("InGameJackPotAttachmentPt2", layer1);
}

// The click effect appears in the world plane in front of the camera. The camera sees the
// 1080-pixel-high screen one world unit a pixel, as the room scene (reels, theme) is laid out.
void BuildScreenTouch(World& world) {
    GameObject* eye = world.CreateObject("Main Camera");
    eye->transform().localPosition = {0, 0, -10};
    auto* touch = world.CreateObject("ScreenTouchMgr")->AddComponent<Quillamor::Mgrs::ScreenTouchMgr>();
    touch->_camera = eye->AddComponent<quill::ui::Camera>();
    touch->_camera->orthographicSize = 540;
    touch->_effParent = world.CreateObject("ClickEffects");
    touch->_clickEffectObject = Quillamor::Mgrs::LoadContentTemplate(world, "ClickEffect", "widgets/ClickEffect.template.json");
}

// The designers' tween presets, before the templates whose players name them, and their manager.
void LoadTweenPresets(World& world) {
    Quillamor::UIs::RegisterTweenPresetComponents(world);
    Quillamor::UIs::LoadAnimationModelPresets(world);
    world.CreateObject("AnimationModelManager")->AddComponent<Quillamor::Mgrs::AnimationModelManager>();
}

}  // namespace

void BuildMainScene(World& world, const MainSceneOptions& options) {
    quill::ui::RegisterComponents(world.registry());
    quill::anim::RegisterComponents(world.registry());
    Quillamor::UIs::RegisterComponents(world);
    // The room scene is loaded additively when the player enters a room.
    Quillamor::Mgrs::LoadRoomSceneContent(world);
    world.CreateObject("DebugMgr")->AddComponent<Quillamor::Mgrs::DebugMgr>();
    LoadTweenPresets(world);
    world.CreateObject("TaskMgr")->AddComponent<Quillamor::Task::TaskMgr>();
    world.CreateObject("PlayerPrefsMgr")->AddComponent<Quillamor::Mgrs::PlayerPrefsMgr>();
    BuildAudioMgr(world);
    BuildScreens(world);
    BuildScreenTouch(world);
    // The server mode is chosen when its manager comes to life, so its fields are set first.
    GameObject* serverMode = world.CreateObject("ServerModeMgr");
    serverMode->SetActive(false);
    auto* serverModeMgr = serverMode->AddComponent<Quillamor::Mgrs::ServerModeMgr>();
    if (!options.serverUrl.empty()) serverModeMgr->UseDevServer(options.serverUrl);
    serverMode->SetActive(true);
    BuildRequestTemplates(*world.CreateObject("APIMgr")->AddComponent<Quillamor::Mgrs::APIMgr>());
    BuildAssetBundleMgr(world);
    Quillamor::Mgrs::BuildGameMgr(world);
    Quillamor::Mgrs::BuildPlayerMgr(world);
    Quillamor::Mgrs::BuildPromotionMgr(world);
    Quillamor::Mgrs::SocketIOMgr* channel = Quillamor::Mgrs::BuildSocketIOMgr(world);
    if (!options.realtimeCaFile.empty()) channel->_socket->caFile = options.realtimeCaFile;
    Quillamor::Mgrs::BuildSessionMgrs(world);
    // Before the first catalogue arrives, which it takes to set the store up.
    MyIAPButtonManager::Instance();
    world.CreateObject("TaskAppGameStart")->AddComponent<TaskAppGameStart>();
}
