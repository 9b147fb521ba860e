#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bundles/bundle.h"

namespace quill::fuzz {

// Reads the bytes as a bundle; when it opens, checks what an opened bundle promises (every asset
// inside the file and found by its name), decodes every asset and builds each template as a
// bundled scene is built (UI components allowed), for one frame. The bundle, or null.
std::unique_ptr<bundles::Bundle> ReadAndLoad(std::vector<uint8_t> bytes);

}  // namespace quill::fuzz
