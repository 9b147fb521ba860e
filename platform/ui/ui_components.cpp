#include "platform/ui/ui_components.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/line_renderer.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace quill::ui {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Register<RectTransform>();
    registry.Register<Canvas>();
    registry.Register<CanvasScaler>();
    registry.Register<CanvasGroup>();
    registry.Register<GraphicRaycaster>();
    registry.Register<Image>();
    registry.Register<Text>();
    registry.Register<Button>();
    registry.Register<HorizontalLayoutGroup>();
    registry.Register<VerticalLayoutGroup>();
    registry.Register<GridLayoutGroup>();
    registry.Register<ContentSizeFitter>();
    registry.Register<ScrollRect>();
    registry.Register<RectMask2D>();
    registry.Register<LineRenderer>();
    registry.Register<Camera>();
}

}  // namespace quill::ui
