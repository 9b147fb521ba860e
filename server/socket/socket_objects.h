#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::Mgrs {

class SocketIOMgr;

// The realtime channel on its own object: the manager, its client and both handlers named in its
// fields, as the main scene holds it.
SocketIOMgr* BuildSocketIOMgr(quill::engine::World& world);

}  // namespace Quillamor::Mgrs
