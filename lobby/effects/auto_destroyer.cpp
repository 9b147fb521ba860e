#include "lobby/effects/auto_destroyer.h"

#include "platform/engine/world.h"

void AutoDestroyer::Start() { world().Destroy(gameObject(), _timeToDestroy); }
