/*
 * Queues scene loads and unloads and carries them out in Step, at the earliest one frame after the
 * request. The caller gets a shared SceneOperation, which Complete marks as done before running
 * its callback. Loaded scenes are tracked by weak handles to their roots, so a root destroyed
 * elsewhere also counts as unloaded.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"

namespace quill::engine {

std::shared_ptr<SceneOperation> SceneManager::LoadAdditive(std::string_view scene) {
    auto op = std::make_shared<SceneOperation>();
    op->scene = std::string(scene);
    _pending.push_back({op, true, _world.clock().frameCount});
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::Unload(std::string_view scene) {
    auto op = std::make_shared<SceneOperation>();
    op->scene = std::string(scene);
    _pending.push_back({op, false, _world.clock().frameCount});
    return op;
}

bool SceneManager::IsLoaded(std::string_view scene) const { return Root(scene) != nullptr; }

GameObject* SceneManager::Root(std::string_view scene) const {
    for (const Loaded& l : _loaded) {
        GameObject* root = l.root.Get();
        // A root being destroyed no longer counts, so an unload followed by a load of the same
        // scene can both be handled in one Step.
        if (l.scene == scene && root != nullptr && !root->destroying()) return root;
    }
    return nullptr;
}

void SceneManager::Complete(SceneOperation& operation, bool succeeded) {
    operation.done = true;
    operation.succeeded = succeeded;
    // The flags are set first so that the callback can read the result.
    if (operation.completed) operation.completed();
}

// A load builds its scene in the frame after it was asked for; an unload destroys the root then
// and reports done once the root is gone, in the frame after that.
void SceneManager::Step() {
    std::erase_if(_loaded, [](const Loaded& l) { return !l.root || l.root->destroying(); });
    // Callbacks may ask for further loads or unloads; those land in the emptied _pending and don't
    // disturb this loop.
    auto pending = std::move(_pending);
    _pending.clear();
    std::vector<Pending> later;
    for (Pending& p : pending) {
        SceneOperation& op = *p.operation;
        if (p.askedInFrame >= _world.clock().frameCount) {
            later.push_back(p);
        } else if (p.load) {
            auto description = _world.assets().Find<Template>(op.scene);
            // Also catches a second load of the same scene in one Step, as the first has already
            // been added to _loaded.
            if (description == nullptr || IsLoaded(op.scene)) {
                Console::Error(description == nullptr ? "Scene '" + op.scene + "' couldn't be loaded because it is unknown"
                                                      : "Scene '" + op.scene + "' is already loaded");
                Complete(op, false);
                continue;
            }
            GameObject* root = _world.Instantiate(*description);
            if (root == nullptr) {
                Complete(op, false);
                continue;
            }
            root->SetName(op.scene);
            _loaded.push_back({op.scene, root});
            Complete(op, true);
        } else if (p.waitingForDestroy) {
            Complete(op, true);
        } else if (GameObject* root = Root(op.scene)) {
            _world.Destroy(root);
            p.waitingForDestroy = true;
            // Restarting the count holds the operation back another frame, as the root goes only
            // at the end of this one: asked in frame 10, destroyed in 11, done in 12.
            p.askedInFrame = _world.clock().frameCount;
            later.push_back(p);
        } else {
            Console::Error("Scene '" + op.scene + "' couldn't be unloaded because it is not loaded");
            Complete(op, false);
        }
    }
    for (Pending& p : later) _pending.push_back(std::move(p));
}

}  // namespace quill::engine
