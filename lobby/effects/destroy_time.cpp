#include "lobby/effects/destroy_time.h"

#include "platform/engine/world.h"

void DestroyTime::Awake() { world().Destroy(gameObject(), deadTime); }
