#pragma once

#include <memory>
#include <string_view>

#include "core/tasks/generic_task.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/scene_manager.h"

namespace Quillamor::Task {

// Loads the room scene beside the main scene (`_isLoad`) or unloads it. It watches the scene
// operation every frame; once it is done the unit ends, and then the overlay bar switches its
// bottom bar, the stores learn whether the lobby shows, the in-room panels are shown or hidden
// and the stores' periodic work is switched off. A scene that cannot be loaded ends the unit with
// an error line and switches nothing; unloading a scene that is not loaded says so and switches to
// the lobby all the same.
class TaskUC_LoadScene : public GenericTask<TaskUC_LoadScene> {
    QUILL_COMPONENT(TaskUC_LoadScene)
public:
    static constexpr std::string_view kRoomScene = "scene_InGame";

    bool _isLoad = false;  // true loads the room scene, false unloads it
    std::shared_ptr<quill::engine::SceneOperation> _levelLoader;
    bool isStarted = false;

    void OnStart() override;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    void OnSceneSwitched();
};

}  // namespace Quillamor::Task
