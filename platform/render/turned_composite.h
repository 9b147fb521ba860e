#pragma once

#include "platform/render/affine.h"
#include "platform/render/frame.h"

namespace quill::render {

// Puts a picture drawn upright into `frame`, turned by `turn`: `upright` holds the picture with
// its lower-left pixel at the point `origin` of upright space. Each frame pixel inside the turned
// picture's bounds and the frame's clip takes the upright pixel its centre maps back to (the
// nearest, so quarter turns move pixels exactly), blended over it with straight alpha as `Frame::BlendPacked` does.
void CompositeTurned(Frame& frame, const Frame& upright, ui::Vec2 origin, const Affine& turn);

}  // namespace quill::render
