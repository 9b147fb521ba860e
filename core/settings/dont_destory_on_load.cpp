/*
 * Setting a null parent on waking takes the object out of its scene's tree.
 */
#include "core/settings/dont_destory_on_load.h"

#include "platform/engine/game_object.h"

void DontDestoryOnLoad::Awake() { gameObject()->SetParent(nullptr); }
