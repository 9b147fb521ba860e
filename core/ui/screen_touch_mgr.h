#pragma once

#include <memory>

#include "core/framework/singleton.h"
#include "platform/engine/handles.h"
#include "platform/engine/template.h"
#include "platform/ui/camera.h"

namespace Quillamor::Mgrs {

// Spawns the click effect where the player touches: every frame, one copy of the effect template
// per touch, under `_effParent`, at the touch's point in the world as `_camera` sees it. The
// effect removes itself after playing.
class ScreenTouchMgr : public Quillamor::Frameworks::Singleton<ScreenTouchMgr> {
    QUILL_COMPONENT(ScreenTouchMgr)
public:
    quill::engine::Ref<quill::ui::Camera> _camera;
    std::shared_ptr<quill::engine::Template> _clickEffectObject;
    quill::engine::ObjectRef _effParent;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    void SpawnEffect(quill::engine::Vec2 screenPoint);
};

}  // namespace Quillamor::Mgrs
