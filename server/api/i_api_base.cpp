/*
 * Ends a request by destroying the scene object that carries it.
 */
#include "server/api/i_api_base.h"

#include "platform/engine/world.h"

namespace Quillamor::API {

void IAPIBase::CleanUp() { world().Destroy(gameObject()); }

}  // namespace Quillamor::API
