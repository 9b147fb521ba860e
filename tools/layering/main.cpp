// check_layering <source root> <include root>...: checks the include arrows between the top-level
// folders and that no files include each other; prints each break and fails when there is one.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tools/layering/layering_breaks.h"
#include "tools/layering/source_tree.h"

namespace {

std::filesystem::path Canonical(const char* path) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path(path).lexically_normal() : canonical;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: check_layering <source root> <include root>...\n");
        return 2;
    }
    const std::filesystem::path root = Canonical(argv[1]);
    std::vector<std::filesystem::path> includeRoots;
    for (int i = 2; i < argc; ++i) includeRoots.push_back(Canonical(argv[i]));

    const quill::tools::SourceTree tree = quill::tools::ReadSourceTree(root, includeRoots);
    const std::vector<std::string> breaks = quill::tools::LayeringBreaks(tree);

    for (const std::string& line : breaks) std::printf("%s\n", line.c_str());
    std::printf("check_layering: %zu files, %zu includes within the tree, %zu breaks\n", tree.files.size(),
                tree.includes.size(), breaks.size());
    if (tree.files.empty()) std::printf("check_layering: no C++ files under %s\n", root.c_str());
    return breaks.empty() && !tree.files.empty() ? 0 : 1;
}
