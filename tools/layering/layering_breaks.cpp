#include "tools/layering/layering_breaks.h"

#include "tools/layering/arrow_check.h"
#include "tools/layering/include_cycles.h"

namespace quill::tools {

std::vector<std::string> LayeringBreaks(const SourceTree& tree) {
    std::vector<std::string> breaks = CheckArrows(tree);
    for (std::string& cycle : FindIncludeCycles(tree)) breaks.push_back(std::move(cycle));
    breaks.insert(breaks.end(), tree.problems.begin(), tree.problems.end());
    return breaks;
}

}  // namespace quill::tools
