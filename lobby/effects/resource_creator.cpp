#include "lobby/effects/resource_creator.h"

#include "lobby/effects/resource_collect_manager.h"

void ResourceCreator::PlayAnimationWithData(ResourceCollectAnimationData data) {
    if (data.type != type) return;
    data.fromWhere = gameObject();
    ResourceCollectManager::CreateCollection(data, data.toWhere.Get());
}
