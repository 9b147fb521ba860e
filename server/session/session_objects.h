#pragma once

#include "platform/engine/world.h"

namespace Quillamor::Mgrs {

// The session's managers of the main scene: the Facebook manager with its handlers, the Apple
// login manager and the device identity. They speak to the SDKs of `IdentitySdks` and the device
// of `GameDevice`.
void BuildSessionMgrs(quill::engine::World& world);

}  // namespace Quillamor::Mgrs
