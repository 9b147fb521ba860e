#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/handles.h"

namespace quill::engine {

class World;

// Progress of a scene load or unload; `done` turns true in a later frame.
struct SceneOperation {
    std::string scene;
    bool done = false;
    bool succeeded = false;
    std::function<void()> completed;
};

// Additive scenes: a scene is a named template (an asset of the world's library) built under its
// own root object, named after the scene. Loading and unloading take effect over frames.
class SceneManager {
public:
    explicit SceneManager(World& world) : _world(world) {}

    std::shared_ptr<SceneOperation> LoadAdditive(std::string_view scene);
    std::shared_ptr<SceneOperation> Unload(std::string_view scene);
    bool IsLoaded(std::string_view scene) const;
    GameObject* Root(std::string_view scene) const;

    // Runs in the Update phase's wake: starts operations asked for in earlier frames.
    void Step();

private:
    struct Pending {
        std::shared_ptr<SceneOperation> operation;
        bool load;
        int64_t askedInFrame;
        bool waitingForDestroy = false;
    };
    struct Loaded {
        std::string scene;
        ObjectRef root;
    };
    void Complete(SceneOperation& operation, bool succeeded);

    World& _world;
    std::vector<Pending> _pending;
    std::vector<Loaded> _loaded;
};

}  // namespace quill::engine
