#include "lobby/effects/resource_effect_layer.h"

#include <array>
#include <string>

#include "core/debug/game_log.h"
#include "lobby/effects/register_lobby_effects.h"
#include "lobby/effects/resource_collect_manager.h"
#include "lobby/effects/resource_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

using quill::engine::Color;
using quill::engine::GameObject;
using quill::engine::World;

namespace {

constexpr quill::engine::Vec2 kIconSize{48, 48};

// Icons per band: more for bigger gains, in waves so a big win stays short.
struct BandPreset {
    GameResourceDataModel model;
    int icons;
    int waves;
};
constexpr std::array<BandPreset, 8> kPresets{{{GameResourceDataModel::m5, 5, -1},
                                              {GameResourceDataModel::m10, 8, -1},
                                              {GameResourceDataModel::m25, 12, 3},
                                              {GameResourceDataModel::m50, 16, 4},
                                              {GameResourceDataModel::m75, 20, 4},
                                              {GameResourceDataModel::m100, 25, 5},
                                              {GameResourceDataModel::m200, 30, 5},
                                              {GameResourceDataModel::m500, 40, 5}}};
constexpr float kPresetDuration = 1;

GameObject* IconTemplate(World& world, GameObject* parent, const char* name, GameResourceType type, Color color) {
    GameObject* icon = world.CreateObject(name, parent);
    icon->AddComponent<quill::ui::RectTransform>()->sizeDelta = kIconSize;
    auto* image = icon->AddComponent<quill::ui::Image>();
    image->SetColor(color);
    image->raycastTarget = false;
    icon->AddComponent<ResourceObject>()->type = type;
    icon->SetActive(false);
    return icon;
}

ResourceCollector* CollectorAt(GameObject* overlayBar, const char* path, GameResourceType type) {
    GameObject* place = overlayBar != nullptr ? overlayBar->Find(path) : nullptr;
    if (place == nullptr) {
        Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, std::string("No collector place ") + path);
        return nullptr;
    }
    auto* collector = place->AddComponent<ResourceCollector>();
    collector->type = type;
    collector->pumpUpObject = place;
    collector->dTextColor = Color{1, 0.95f, 0.6f, 1};
    GameObject* start = place->world().CreateObject("AmountDisplayPos", place->parent());
    start->transform().localPosition = place->transform().localPosition + quill::engine::Vec3{0, -50, 0};
    GameObject* end = place->world().CreateObject("AmountEndPos", place->parent());
    end->transform().localPosition = place->transform().localPosition + quill::engine::Vec3{0, -110, 0};
    collector->amountDisplayPos = start;
    collector->amountEndPos = end;
    return collector;
}

}  // namespace

namespace Quillamor::UIs {

ResourceCollectManager* BuildResourceEffectLayer(World& world, GameObject* layer, GameObject* overlayBar) {
    RegisterLobbyEffectComponents(world);
    GameObject* object = world.CreateObject("ResourceCollectManager", layer);
    object->AddComponent<quill::ui::RectTransform>()->sizeDelta = {0, 0};
    auto* manager = object->AddComponent<ResourceCollectManager>();
    GameObject* upper = world.CreateObject("collecterCanvas", layer);
    upper->AddComponent<quill::ui::RectTransform>()->sizeDelta = {0, 0};
    manager->collecterCanvas = upper;
    manager->coinsCollector = CollectorAt(overlayBar, "TopBar/Strip/Coins", GameResourceType::Coin);
    manager->freeWheelCollector = CollectorAt(overlayBar, "BottomBar/Strip/LuckyWheelBtn", GameResourceType::FreeWheel);
    manager->piggyBankCollector = CollectorAt(overlayBar, "TopBar/Strip/PiggyBtn", GameResourceType::piggyBank);
    GameObject* templates = world.CreateObject("ResourceIconTemplates", layer);
    templates->SetActive(false);
    manager->coinPrefab = IconTemplate(world, templates, "CoinIcon", GameResourceType::Coin, {1, 0.8f, 0.1f, 1});
    manager->freeWheelPrefab = IconTemplate(world, templates, "WheelIcon", GameResourceType::FreeWheel, {0.3f, 0.9f, 0.4f, 1});
    manager->progressBarExpPrefab = IconTemplate(world, templates, "ExpIcon", GameResourceType::ProgressBar, {0.4f, 0.6f, 1, 1});
    manager->piggyBankItemPrefab = IconTemplate(world, templates, "PiggyIcon", GameResourceType::piggyBank, {1, 0.5f, 0.7f, 1});
    for (const BandPreset& p : kPresets)
        manager->defaultDataList.push_back(
            {p.model, {GameResourceType::None, nullptr, 0, p.icons, 0.05f, 50, 250, nullptr, p.waves, kPresetDuration}});
    return manager;
}

}  // namespace Quillamor::UIs
