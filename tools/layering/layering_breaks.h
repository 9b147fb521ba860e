#pragma once

#include <string>
#include <vector>

#include "tools/layering/source_tree.h"

namespace quill::tools {

// Every break of the layering in the tree, one line each: the arrows the table does not allow, C++
// where none belongs, include cycles and what could not be read.
std::vector<std::string> LayeringBreaks(const SourceTree& tree);

}  // namespace quill::tools
