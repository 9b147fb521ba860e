#pragma once

#include <string>
#include <vector>

#include "tools/layering/source_tree.h"

namespace quill::tools {

// One line per knot of files that include each other (a strongly connected part of the include
// graph): a shortest cycle through its first file, each step with the line of its include.
std::vector<std::string> FindIncludeCycles(const SourceTree& tree);

}  // namespace quill::tools
