#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bundles/bundle.h"

namespace quill::fuzz {

// Reads the bytes as a bundle; when it opens, checks what an opened bundle promises (every asset
// inside the file and found by its name) and decodes every asset. The bundle, or null.
std::unique_ptr<bundles::Bundle> ReadAndLoad(std::vector<uint8_t> bytes);

}  // namespace quill::fuzz
