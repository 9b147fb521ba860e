#include "tools/layering/source_tree.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

namespace quill::tools {
namespace {

namespace fs = std::filesystem;

bool IsCppFile(const fs::path& file) {
    static constexpr std::array<std::string_view, 10> kExtensions = {".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp",
                                                                     ".c", ".cc", ".cpp", ".cxx"};
    const std::string extension = file.extension().string();
    return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

bool IsLeftOut(const fs::path& folder) {
    const std::string name = folder.filename().string();
    std::error_code ignored;
    return name.starts_with('.') || name == "node_modules" || fs::exists(folder / "CMakeCache.txt", ignored);
}

void ListCppFiles(const fs::path& root, SourceTree& tree) {
    std::error_code error;
    fs::recursive_directory_iterator walk(root, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        const fs::path& path = walk->path();
        std::error_code unknownKind;
        if (walk->is_directory(unknownKind)) {
            if (IsLeftOut(path)) walk.disable_recursion_pending();
        } else if (IsCppFile(path)) {
            tree.files.push_back(path.lexically_relative(root).generic_string());
        }
    }
    if (error) tree.problems.push_back(root.string() + ": the walk through the tree stopped: " + error.message());
    std::sort(tree.files.begin(), tree.files.end());
}

struct Directive {
    bool quoted = false;
    std::string name;
    std::string written;
};

std::string_view SkipBlanks(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

std::optional<Directive> ParseInclude(std::string_view line) {
    line = SkipBlanks(line);
    if (!line.starts_with('#')) return std::nullopt;
    line = SkipBlanks(line.substr(1));
    if (!line.starts_with("include")) return std::nullopt;
    line = SkipBlanks(line.substr(std::string_view("include").size()));
    if (line.empty() || (line[0] != '"' && line[0] != '<')) return std::nullopt;
    const char close = line[0] == '"' ? '"' : '>';
    const size_t end = line.find(close, 1);
    if (end == std::string_view::npos) return std::nullopt;
    return Directive{line[0] == '"', std::string(line.substr(1, end - 1)), std::string(line.substr(0, end + 1))};
}

class Resolver {
public:
    Resolver(const fs::path& root, const std::vector<fs::path>& includeRoots, const std::vector<std::string>& files)
        : _known(files.begin(), files.end()) {
        for (const fs::path& includeRoot : includeRoots) {
            fs::path inside = includeRoot.lexically_normal().lexically_relative(root.lexically_normal());
            if (!inside.empty() && *inside.begin() != "..") _roots.push_back(inside == "." ? fs::path{} : inside);
        }
    }

    std::optional<std::string> Resolve(const std::string& from, const Directive& directive) const {
        if (directive.quoted)
            if (auto found = Known(fs::path(from).parent_path() / directive.name)) return found;
        for (const fs::path& includeRoot : _roots)
            if (auto found = Known(includeRoot / directive.name)) return found;
        return std::nullopt;
    }

private:
    std::optional<std::string> Known(const fs::path& candidate) const {
        std::string path = candidate.lexically_normal().generic_string();
        return _known.contains(path) ? std::optional(std::move(path)) : std::nullopt;
    }

    std::set<std::string> _known;
    std::vector<fs::path> _roots;
};

}  // namespace

SourceTree ReadSourceTree(const fs::path& root, const std::vector<fs::path>& includeRoots) {
    SourceTree tree;
    ListCppFiles(root, tree);
    const Resolver resolver(root, includeRoots, tree.files);
    for (const std::string& file : tree.files) {
        std::ifstream in(root / file);
        if (!in) {
            tree.problems.push_back(file + ": cannot be read");
            continue;
        }
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            auto directive = ParseInclude(text);
            if (!directive) continue;
            if (auto to = resolver.Resolve(file, *directive))
                tree.includes.push_back({file, line, directive->written, std::move(*to)});
        }
    }
    return tree;
}

std::string TopFolder(const std::string& path) {
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

}  // namespace quill::tools
