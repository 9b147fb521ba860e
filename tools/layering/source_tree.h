#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quill::tools {

// An #include that names a file of the source tree. Paths are relative to the source root,
// with '/' between folders.
struct Include {
    std::string from;
    int line = 0;
    std::string written;  // the name with its quotes or angle brackets
    std::string to;
};

struct SourceTree {
    std::vector<std::string> files;  // every C++ file, sorted
    std::vector<Include> includes;   // in file order, then line order
    std::vector<std::string> problems;  // files or folders that could not be read, one line each
};

// Reads every C++ file under `root`, leaving out hidden folders, node_modules and build trees
// (folders holding a CMakeCache.txt). An include is resolved as the compiler does: a quoted name
// first next to the including file, then in each of `includeRoots` in order; an angled name only in
// the roots. Names that resolve to no file of the tree (the standard library, packages) are dropped.
SourceTree ReadSourceTree(const std::filesystem::path& root, const std::vector<std::filesystem::path>& includeRoots);

// The top-level folder a tree path lies in ("" for a file at the root).
std::string TopFolder(const std::string& path);

}  // namespace quill::tools
