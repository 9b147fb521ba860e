#include "lobby/effects/resource_collect_manager.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "lobby/effects/placed_rect.h"
#include "lobby/effects/resource_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

using quill::data::Decimal;
using quill::engine::GameObject;
using quill::engine::ObjectRef;
using quill::engine::Ref;
using quill::engine::Vec3;

namespace {

constexpr float kDefaultWaveDuration = 2;

void LogUI(const std::string& text) { Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, text); }

int IconCount(const Decimal& amount) {
    const int64_t whole = amount.Truncate().ToInt64().value_or(0);
    return static_cast<int>(std::clamp<int64_t>(whole, 0, ResourceCollectManager::kMaxIconsPerEffect));
}

Vec3 Normalised(Vec3 v) {
    const float length = v.Length();
    return length > 0 ? v * (1 / length) : v;
}

}  // namespace

ResourceCollectManager* ResourceCollectManager::instance() {
    if (!quill::engine::World::HasCurrent()) return nullptr;
    return dynamic_cast<ResourceCollectManager*>(
        quill::engine::World::Current().FindSingleton(typeid(ResourceCollectManager)));
}

void ResourceCollectManager::Awake() {
    world().SetSingleton(typeid(ResourceCollectManager), this);
    Quillamor::Frameworks::Provide<Quillamor::Mgrs::ICoinFlight>(this);
    Quillamor::Frameworks::Provide<Quillamor::Mgrs::IResourceFlight>(this);
}

void ResourceCollectManager::OnDestroy() {
    if (world().FindSingleton(typeid(ResourceCollectManager)) == this)
        world().SetSingleton(typeid(ResourceCollectManager), nullptr);
    for (const std::type_info* tie : {&typeid(Quillamor::Mgrs::ICoinFlight), &typeid(Quillamor::Mgrs::IResourceFlight)})
        if (world().FindSingleton(*tie) == this) world().SetSingleton(*tie, nullptr);
}

// ------------------------------------------------------------------------------ registrations

void ResourceCollectManager::registerCreation(ResourceCreator* creator, GameResourceDataModel model) {
    ResourceCollectManager* mgr = instance();
    if (mgr == nullptr || creator == nullptr) return;
    mgr->registeredCreatorList.push_back({creator, mgr->getBasicData(model, creator->Type(), 0)});
}

void ResourceCollectManager::registerCreation(ResourceCreator* creator, const ResourceCollectAnimationData& data) {
    ResourceCollectManager* mgr = instance();
    if (mgr == nullptr || creator == nullptr) return;
    mgr->registeredCreatorList.push_back({creator, data});
}

// ------------------------------------------------------------------------------ the ties

// Only this effect's own kinds of source and display are known here; another component deriving
// the bases is taken for none.
void ResourceCollectManager::PlayNext(GameResourceType type, const Decimal& amount,
                                      Quillamor::Effects::ResourceCollectorBase* collector) {
    playNext(type, amount, dynamic_cast<ResourceCollector*>(collector));
}

void ResourceCollectManager::RegisterCreation(Quillamor::Effects::ResourceCreatorBase& creator, GameResourceDataModel model) {
    registerCreation(dynamic_cast<ResourceCreator*>(&creator), model);
}

void ResourceCollectManager::RegisterFreeWheels(Quillamor::Effects::ResourceCreatorBase& creator, int amount) {
    constexpr float kWheelGap = 0.01f;
    constexpr float kWheelsDuration = 0.5f;
    registerCreation(dynamic_cast<ResourceCreator*>(&creator),
                     ResourceCollectAnimationData(GameResourceType::FreeWheel, creator.gameObject(), amount, IconCount(amount),
                                                  kWheelGap, 50, 250, nullptr, -1, kWheelsDuration));
}

void ResourceCollectManager::SetProgressBarCollector(Quillamor::Effects::ResourceCollectorBase* collector) {
    progressBarCollector = dynamic_cast<ResourceCollector*>(collector);
}

// The symbol becomes the item's source for this one flight.
void ResourceCollectManager::PlayProgressItem(GameObject& symbol) {
    if (!progressBarCollector) return;
    auto* creator = symbol.GetComponent<ResourceCreator>();
    if (creator == nullptr) creator = symbol.AddComponent<ResourceCreator>();
    creator->SetType(GameResourceType::ProgressBar);
    registerCreation(creator, getModelByType(GameResourceType::ProgressBar, 0));
    playNext(GameResourceType::ProgressBar, 0, progressBarCollector.Get());
}

void ResourceCollectManager::PlayCoinsFrom(quill::engine::GameObject& source, const Decimal& amount) {
    auto* creator = source.GetComponent<ResourceCreator>();
    if (creator == nullptr) {
        Quillamor::Mgrs::GameLogWarning(Quillamor::Mgrs::DebugMsgCategory::UI,
                                        "No flying-coins source on " + source.name() + ": the coins start from the default place");
    } else {
        creator->SetType(GameResourceType::Coin);
        registerCreation(creator, getModelByType(GameResourceType::Coin, amount));
    }
    playNext(GameResourceType::Coin, amount);
}

// ------------------------------------------------------------------------------ playing

void ResourceCollectManager::playNext(GameResourceType type, const Decimal& amount, ResourceCollector* collector) {
    ResourceCollectManager* mgr = instance();
    if (mgr == nullptr) return;
    if (!mgr->PlayRegistered(type, amount, collector)) mgr->PlayDefault(type, amount, collector);
}

// The oldest registration of the kind whose source still exists; those whose source is gone are
// dropped on the way, so a closed popup never swallows an effect.
bool ResourceCollectManager::PlayRegistered(GameResourceType type, const Decimal& amount, ResourceCollector* collector) {
    std::erase_if(registeredCreatorList, [](const RegisterCreatorWithData& r) { return !r.creator; });
    auto found = std::find_if(registeredCreatorList.begin(), registeredCreatorList.end(),
                              [type](const RegisterCreatorWithData& r) { return r.data.type == type; });
    if (found == registeredCreatorList.end()) return false;
    RegisterCreatorWithData registration = *found;
    registeredCreatorList.erase(found);
    registration.data.resourceAmount = amount;
    if (collector != nullptr) registration.data.toWhere = collector;
    registration.creator->PlayAnimationWithData(registration.data);
    return true;
}

void ResourceCollectManager::PlayDefault(GameResourceType type, const Decimal& amount, ResourceCollector* collector) {
    ResourceCollectAnimationData data;
    switch (type) {
        case GameResourceType::piggyBank: data = getBasicData(getPiggyModel(amount), type, amount); break;
        case GameResourceType::Coin: data = getBasicData(getCoinModel(amount), type, amount); break;
        case GameResourceType::FreeWheel: data = {type, nullptr, amount, IconCount(amount), 0.05f, 50, 250, nullptr, -1, 1}; break;
        default:
            LogUI("No flight of " + std::string(GameResourceTypeName(type)) + " without a registered source");
            return;
    }
    data.fromWhere = gameObject();
    StartCollection(data, collector);
}

GameResourceDataModel ResourceCollectManager::getModelByType(GameResourceType type, const Decimal& amount) {
    switch (type) {
        case GameResourceType::Coin: return getCoinModel(amount);
        case GameResourceType::FreeWheel: return GameResourceDataModel::m5;
        case GameResourceType::piggyBank: return getPiggyModel(amount);
        default: return GameResourceDataModel::m10;
    }
}

ResourceCollectAnimationData ResourceCollectManager::getBasicData(GameResourceDataModel model, GameResourceType type,
                                                                  const Decimal& amount) const {
    auto preset = std::find_if(defaultDataList.begin(), defaultDataList.end(),
                               [model](const defaultResData& d) { return d.model == model; });
    if (preset == defaultDataList.end()) return {type, nullptr, amount};
    ResourceCollectAnimationData data = preset->data.clone();
    data.type = type;
    data.resourceAmount = amount;
    return data;
}

// ------------------------------------------------------------------------------ spawning

void ResourceCollectManager::CreateCollection(const ResourceCollectAnimationData& data, ResourceCollector* collector) {
    if (ResourceCollectManager* mgr = instance()) mgr->StartCollection(data, collector);
}

void ResourceCollectManager::StartCollection(const ResourceCollectAnimationData& data, ResourceCollector* collector) {
    ObjectRef prefab;
    Ref<ResourceCollector> fallback;
    switch (data.type) {
        case GameResourceType::Coin:
        case GameResourceType::LvExp:
        case GameResourceType::VipExp: prefab = coinPrefab, fallback = coinsCollector; break;
        case GameResourceType::FreeWheel: prefab = freeWheelPrefab, fallback = freeWheelCollector; break;
        case GameResourceType::ProgressBar: prefab = progressBarExpPrefab, fallback = coinsCollector; break;
        case GameResourceType::piggyBank: prefab = piggyBankItemPrefab, fallback = piggyBankCollector; break;
        case GameResourceType::None: break;
    }
    ResourceCollector* target = collector != nullptr ? collector : fallback.Get();
    if (target == nullptr || !prefab) {
        LogUI("No collector or icon for a flight of " + std::string(GameResourceTypeName(data.type)));
        return;
    }
    StartRoutine(Spawning(target, prefab, data));
}

quill::engine::Routine ResourceCollectManager::Spawning(Ref<ResourceCollector> collector, ObjectRef prefab,
                                                        ResourceCollectAnimationData data) {
    const int count = std::clamp(data.objCount, 0, kMaxIconsPerEffect);
    if (count == 0) co_return;
    Lift(*collector.Get());
    if (data.waveCount <= 0) {
        for (int i = 0; i < count; ++i) {
            ResourceCollectAnimationData icon = IconData(data, collector.Get());
            if (i > 0) icon.resourceAmount = 0;
            co_await quill::engine::WaitForSeconds{icon.creationTimeGap};
            if (!prefab || !collector) break;
            SpawnIcon(prefab.Get(), icon, i == count - 1 ? collector : Ref<ResourceCollector>());
        }
    } else {
        const int perWave = (count + data.waveCount - 1) / data.waveCount;
        const float gap = (data.duration > 0 ? data.duration : kDefaultWaveDuration) / static_cast<float>(data.waveCount);
        for (int w = 0; w < data.waveCount; ++w) {
            ResourceCollectAnimationData wave = IconData(data, collector.Get());
            co_await quill::engine::WaitForSeconds{gap};
            if (!prefab || !collector) break;
            for (int i = 0; i < perWave; ++i) {
                if (w > 0 || i > 0) wave.resourceAmount = 0;
                const bool last = w == data.waveCount - 1 && i == perWave - 1;
                SpawnIcon(prefab.Get(), wave, last ? collector : Ref<ResourceCollector>());
            }
        }
    }
}

ResourceCollectAnimationData ResourceCollectManager::IconData(const ResourceCollectAnimationData& data,
                                                              ResourceCollector* collector) const {
    ResourceCollectAnimationData copy = data.clone();
    if (!data.toWhere) copy.toWhere = collector;
    return copy;
}

ResourceObject* ResourceCollectManager::SpawnIcon(GameObject* prefab, const ResourceCollectAnimationData& data,
                                                  Ref<ResourceCollector> endsEffectOf) {
    GameObject* icon = world().Instantiate(*prefab, gameObject());
    icon->SetActive(true);
    icon->SetPosition(data.fromPos);
    icon->transform().localScale = Vec3{1, 1, 1};
    Quillamor::Effects::KeepLocalPosition(*icon);  // not the template's place
    auto* res = icon->GetComponent<ResourceObject>();
    if (res == nullptr) {
        world().Destroy(icon);
        if (endsEffectOf) EndEffectLater(endsEffectOf);
        return nullptr;
    }
    res->setData(data.resourceAmount, data.toWhere.Get(), data.type);
    if (endsEffectOf)
        res->onAnimationEnded = [mgr = Ref<ResourceCollectManager>(this), endsEffectOf] {
            if (mgr) mgr->EndEffectLater(endsEffectOf);
        };
    const float radius = static_cast<float>(world().random().Range(data.minStartRandomRange, data.maxStartRandomRange));
    const Vec3 direction = Normalised(world().random().RotateUniformly(Vec3{1, 1, 1}));
    Vec3 target = icon->transform().localPosition + direction * radius;
    target.z = 0;
    res->Burst(target);
    return res;
}

// ------------------------------------------------------------------------------ lifting

void ResourceCollectManager::EndEffectLater(Ref<ResourceCollector> collector) {
    if (isActiveAndEnabled() && !gameObject()->destroying()) StartRoutine(RestoreAfterDelay(collector));
    else Release(collector);
}

quill::engine::Routine ResourceCollectManager::RestoreAfterDelay(Ref<ResourceCollector> collector) {
    co_await quill::engine::WaitForSeconds{kRestoreDelay};
    Release(collector);
}

// Overlapping effects share one lift: the first remembers the place, the last puts it back.
void ResourceCollectManager::Lift(ResourceCollector& collector) {
    auto lifted = std::find_if(_lifted.begin(), _lifted.end(),
                               [&collector](const LiftedCollector& l) { return l.collector.Get() == &collector; });
    if (lifted == _lifted.end()) {
        GameObject* object = collector.gameObject();
        _lifted.push_back({&collector, object->parent(), object->transform().localPosition, object->GetSiblingIndex(), 0});
        lifted = std::prev(_lifted.end());
        if (collector.CanMoveUpperLayer() && collecterCanvas) object->SetParent(collecterCanvas.Get(), true);
    }
    ++lifted->effects;
}

void ResourceCollectManager::Release(const Ref<ResourceCollector>& collector) {
    std::erase_if(_lifted, [](const LiftedCollector& l) { return !l.collector; });
    auto lifted = std::find_if(_lifted.begin(), _lifted.end(),
                               [&collector](const LiftedCollector& l) { return l.collector == collector; });
    if (lifted == _lifted.end() || --lifted->effects > 0) return;
    GameObject* object = collector->gameObject();
    object->SetParent(lifted->parent.Get());
    object->SetSiblingIndex(lifted->siblingIndex);
    object->transform().localPosition = lifted->localPosition;
    _lifted.erase(lifted);
}

void ResourceCollectManager::Fields(quill::engine::FieldVisitor& v) {
    v("coinsCollector", coinsCollector);
    v("levelExpCollector", levelExpCollector);
    v("VipExpCollector", VipExpCollector);
    v("freeWheelCollector", freeWheelCollector);
    v("piggyBankCollector", piggyBankCollector);
    v("coinPrefab", coinPrefab);
    v("levelExpPrefab", levelExpPrefab);
    v("VipExpPrefab", VipExpPrefab);
    v("freeWheelPrefab", freeWheelPrefab);
    v("progressBarExpPrefab", progressBarExpPrefab);
    v("piggyBankItemPrefab", piggyBankItemPrefab);
    v("defaultDataList", defaultDataList);
    v("collecterCanvas", collecterCanvas);
}
