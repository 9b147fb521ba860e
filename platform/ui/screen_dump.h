#pragma once

#include <string>

namespace quill::engine {
class World;
}

namespace quill::ui {

// What the player sees, one line per object, for tests and the headless app. Shown canvases come
// in drawing order (lowest sorting order first), each as
//   canvas <name> order=<n>
// with its active objects below, indented two spaces a level, each as its name and what it shows:
//   text="..."                         a label's raw text (markup kept, newlines as \n)
//   image='<sprite>' a=<alpha>         an image ('' without a sprite), fill=<amount> when filled
//   button(<state>)                    "tappable", or why a tap does not reach it (input_path.h)
//   group a=<alpha>                    a canvas group, with "not interactable" and
//                                      "lets taps through" when so
//   raycaster off                      a switched-off raycaster
//   canvas order=<n>                   a canvas inside another that sorts on its own
// Objects that show nothing and hold nothing that shows are left out, as are inactive subtrees,
// disabled components (but buttons) and disabled canvases. Then, when there are any, the enabled
// world-space lines:
//   line <name> points=<n> a=<alpha of the start colour times the tint>
std::string ScreenDump(engine::World& world);

}  // namespace quill::ui
