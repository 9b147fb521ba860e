#include "platform/ui/camera.h"
#include "ui_fixture.h"

using namespace quill::engine;
using namespace quill::ui;

TEST_F(UiTest, CameraTurnsScreenPointsIntoWorldPointsAndBack) {
    // A 1000 x 500 screen showing 5 units up from the centre: 50 pixels a unit.
    GameObject* eye = world.CreateObject("Main Camera");
    eye->transform().localPosition = {2, 1, -10};
    auto* camera = eye->AddComponent<Camera>();

    struct Point {
        Vec3 screen, world;
    };
    for (const Point& p : std::initializer_list<Point>{
             {{500, 250, 10}, {2, 1, 0}},
             {{0, 0, 10}, {-8, -4, 0}},
             {{1000, 500, 0}, {12, 6, -10}},
             {{550, 200, 5}, {3, 0, -5}},
         }) {
        EXPECT_EQ(camera->ScreenToWorldPoint(p.screen), p.world);
        EXPECT_EQ(camera->WorldToScreenPoint(p.world), p.screen);
    }

    camera->orthographicSize = 0;  // sees a single point and never divides by nothing
    EXPECT_EQ(camera->WorldToScreenPoint({7, 7, 0}), (Vec3{500, 250, 10}));
}
