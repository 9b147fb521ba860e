#pragma once

#include <string>

#include "platform/render/ui_renderer.h"
#include "tests/lobby/overlay_bar/overlay_bar_fixture.h"
#include "tests/support/screenshot.h"

namespace Quillamor::Testing {

// The lobby's bars, with screenshots of the screen as drawn.
class TopBarWidgetsTest : public OverlayBarTest {
protected:
    void Shot(const std::string& name) { quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), name); }

    quill::render::FontLibrary fonts;
};

}  // namespace Quillamor::Testing
