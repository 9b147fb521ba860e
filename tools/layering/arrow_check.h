#pragma once

#include <string>
#include <vector>

#include "tools/layering/source_tree.h"

namespace quill::tools {

// One line per break of the layer rules (tools/layering/layer_rules.cpp): an include whose arrow
// the table does not allow, or a C++ file in a folder that may hold none.
std::vector<std::string> CheckArrows(const SourceTree& tree);

}  // namespace quill::tools
