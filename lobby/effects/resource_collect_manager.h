#pragma once

#include <vector>

#include "lobby/effects/game_resource_type.h"
#include "lobby/effects/resource_collect_animation_data.h"
#include "lobby/effects/resource_collector.h"
#include "lobby/effects/resource_creator.h"
#include "platform/data/decimal.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "core/ties/resource_flight.h"
#include "server/ties/coin_flight.h"

class ResourceObject;

// Owns the flying-resources effect of a world: the icon templates, the presets per size band and
// the pending registrations. The last one created in a world serves it. Decoration only: the
// balances change with the player record, and callers refresh their numbers themselves. Layers
// below the lobby reach it through the coin-flight and resource-flight ties it provides.
class ResourceCollectManager : public quill::engine::Component,
                               public Quillamor::Mgrs::ICoinFlight,
                               public Quillamor::Mgrs::IResourceFlight {
    QUILL_COMPONENT(ResourceCollectManager)
public:
    // One effect never flies more icons than this; its amount text still shows the whole amount.
    static constexpr int kMaxIconsPerEffect = 100;
    static constexpr float kRestoreDelay = 1;

    quill::engine::Ref<ResourceCollector> coinsCollector;
    quill::engine::Ref<ResourceCollector> levelExpCollector;
    quill::engine::Ref<ResourceCollector> VipExpCollector;
    quill::engine::Ref<ResourceCollector> freeWheelCollector;
    quill::engine::Ref<ResourceCollector> piggyBankCollector;
    quill::engine::ObjectRef coinPrefab;
    quill::engine::ObjectRef levelExpPrefab;
    quill::engine::ObjectRef VipExpPrefab;
    quill::engine::ObjectRef freeWheelPrefab;
    quill::engine::ObjectRef progressBarExpPrefab;
    quill::engine::ObjectRef piggyBankItemPrefab;
    std::vector<defaultResData> defaultDataList;
    std::vector<RegisterCreatorWithData> registeredCreatorList;
    quill::engine::ObjectRef collecterCanvas;
    // The room's spin-progress bar while it shows one; its items fly there.
    quill::engine::Ref<ResourceCollector> progressBarCollector;

    // The manager of the current world, null while there is none.
    static ResourceCollectManager* instance();

    static void registerCreation(ResourceCreator* creator, GameResourceDataModel model);
    static void registerCreation(ResourceCreator* creator, const ResourceCollectAnimationData& data);
    // Plays one effect of `type` for `amount`: from the oldest live registration of that kind,
    // else from the manager with the kind's default.
    static void playNext(GameResourceType type, const quill::data::Decimal& amount, ResourceCollector* collector = nullptr);
    static GameResourceDataModel getModelByType(GameResourceType type, const quill::data::Decimal& amount);
    ResourceCollectAnimationData getBasicData(GameResourceDataModel model, GameResourceType type,
                                              const quill::data::Decimal& amount) const;
    static void CreateCollection(const ResourceCollectAnimationData& data, ResourceCollector* collector);

    void PlayCoins(const quill::data::Decimal& amount) override { playNext(GameResourceType::Coin, amount); }
    void PlayCoinsFrom(quill::engine::GameObject& source, const quill::data::Decimal& amount) override;

    void PlayNext(GameResourceType type, const quill::data::Decimal& amount,
                  Quillamor::Effects::ResourceCollectorBase* collector) override;
    void RegisterCreation(Quillamor::Effects::ResourceCreatorBase& creator, GameResourceDataModel model) override;
    void RegisterFreeWheels(Quillamor::Effects::ResourceCreatorBase& creator, int amount) override;
    GameResourceDataModel ModelByType(GameResourceType type, const quill::data::Decimal& amount) const override {
        return getModelByType(type, amount);
    }
    void PlayPiggyBank(const quill::data::Decimal& amount) override { playNext(GameResourceType::piggyBank, amount); }
    void SetProgressBarCollector(Quillamor::Effects::ResourceCollectorBase* collector) override;
    bool HasProgressBarCollector() const override { return static_cast<bool>(progressBarCollector); }
    void PlayProgressItem(quill::engine::GameObject& symbol) override;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Where a lifted collector goes back to once the last effect flying to it has ended.
    struct LiftedCollector {
        quill::engine::Ref<ResourceCollector> collector;
        quill::engine::ObjectRef parent;
        quill::engine::Vec3 localPosition;
        size_t siblingIndex = 0;
        int effects = 0;
    };

    bool PlayRegistered(GameResourceType type, const quill::data::Decimal& amount, ResourceCollector* collector);
    void PlayDefault(GameResourceType type, const quill::data::Decimal& amount, ResourceCollector* collector);
    void StartCollection(const ResourceCollectAnimationData& data, ResourceCollector* collector);
    quill::engine::Routine Spawning(quill::engine::Ref<ResourceCollector> collector, quill::engine::ObjectRef prefab,
                                    ResourceCollectAnimationData data);
    ResourceCollectAnimationData IconData(const ResourceCollectAnimationData& data, ResourceCollector* collector) const;
    // The icon, or null when the template makes none; the last icon of an effect ends it.
    ResourceObject* SpawnIcon(quill::engine::GameObject* prefab, const ResourceCollectAnimationData& data,
                              quill::engine::Ref<ResourceCollector> endsEffectOf);
    void EndEffectLater(quill::engine::Ref<ResourceCollector> collector);
    quill::engine::Routine RestoreAfterDelay(quill::engine::Ref<ResourceCollector> collector);
    void Lift(ResourceCollector& collector);
    void Release(const quill::engine::Ref<ResourceCollector>& collector);
    std::vector<LiftedCollector> _lifted;
};
