#pragma once

#include <string_view>
#include <vector>

namespace quill::tools {

enum class FolderKind {
    Layer,    // its files may include the top-level folders it lists
    Outside,  // tests, benchmarks, fuzzers, tools: may include anything; no layer includes them
    NoCpp,    // holds no C++ at all
};

// The rule of one top-level folder of the source tree.
struct FolderRule {
    std::string_view folder;
    FolderKind kind;
    std::vector<std::string_view> mayInclude;
};

// Subfolders of one top-level folder, bottom first: a file in one may not include a file of a
// later one. The rule applies only once every subfolder it names holds C++ files.
struct SublayerRule {
    std::string_view folder;
    std::vector<std::string_view> bottomFirst;
};

const std::vector<FolderRule>& FolderRules();
const std::vector<SublayerRule>& SublayerRules();
// Null for a folder the table does not name.
const FolderRule* FindFolderRule(std::string_view folder);

}  // namespace quill::tools
