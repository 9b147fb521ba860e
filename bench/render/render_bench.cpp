// Drawing one frame of the game's screens with the software renderer at 1920 x 1080: the main
// scene's screens with an alert over them.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/main_scene.h"
#include "core/popups/data_ui_popup_alert_info.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/world.h"
#include "platform/render/ui_renderer.h"

namespace {

void BM_DrawMainScreensWithAnAlert(benchmark::State& state) {
    quill::engine::World world;
    BuildMainScene(world);
    auto info = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupAlertInfo>();
    info->_title = "Network Lost";
    info->_content = "Please check your network or try again later";
    Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::Alert, {}, info, 0, false, false);
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 60);
    quill::render::FontLibrary fonts;
    quill::render::Frame frame(1920, 1080);
    for (auto _ : state) quill::render::RenderUi(world, frame, fonts);
}
BENCHMARK(BM_DrawMainScreensWithAnAlert)->Unit(benchmark::kMillisecond);

}  // namespace
