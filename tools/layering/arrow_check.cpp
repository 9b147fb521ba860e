#include "tools/layering/arrow_check.h"

#include <algorithm>
#include <optional>

#include "tools/layering/layer_rules.h"

namespace quill::tools {
namespace {

std::string Joined(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::string_view name : names) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

std::string Where(const Include& include) {
    return include.from + ":" + std::to_string(include.line) + ": #include " + include.written;
}

std::optional<std::string> FolderFinding(const std::string& file) {
    const std::string folder = TopFolder(file);
    const FolderRule* rule = FindFolderRule(folder);
    if (rule == nullptr) return file + ": C++ in " + folder + "/, a folder the layering table does not name";
    if (rule->kind == FolderKind::NoCpp) return file + ": C++ in " + folder + "/, which holds none";
    return std::nullopt;
}

std::optional<std::string> ArrowFinding(const Include& include) {
    const std::string from = TopFolder(include.from);
    const std::string to = TopFolder(include.to);
    const FolderRule* rule = FindFolderRule(from);
    if (rule == nullptr || rule->kind != FolderKind::Layer) return std::nullopt;
    if (std::find(rule->mayInclude.begin(), rule->mayInclude.end(), to) != rule->mayInclude.end()) return std::nullopt;
    return Where(include) + " breaks the arrow " + from + " -> " + to + " (" + from +
           "/ may include: " + Joined(rule->mayInclude) + ")";
}

// The subfolder of `folder` a tree path lies in, "" when it lies elsewhere.
std::string Subfolder(const std::string& path, std::string_view folder) {
    const std::string prefix = std::string(folder) + "/";
    if (!path.starts_with(prefix)) return {};
    const size_t slash = path.find('/', prefix.size());
    return slash == std::string::npos ? std::string{} : path.substr(prefix.size(), slash - prefix.size());
}

bool AllPresent(const SublayerRule& rule, const std::vector<std::string>& files) {
    return std::all_of(rule.bottomFirst.begin(), rule.bottomFirst.end(), [&](std::string_view sub) {
        return std::any_of(files.begin(), files.end(),
                           [&](const std::string& file) { return Subfolder(file, rule.folder) == sub; });
    });
}

std::optional<std::string> SublayerFinding(const SublayerRule& rule, const Include& include) {
    const auto& order = rule.bottomFirst;
    const auto from = std::find(order.begin(), order.end(), Subfolder(include.from, rule.folder));
    const auto to = std::find(order.begin(), order.end(), Subfolder(include.to, rule.folder));
    if (from == order.end() || to == order.end() || to <= from) return std::nullopt;
    const std::string folder(rule.folder);
    return Where(include) + " breaks the arrow " + folder + "/" + std::string(*from) + " -> " + folder + "/" +
           std::string(*to) + " (" + folder + "/ layers, bottom first: " + Joined(order) + ")";
}

}  // namespace

std::vector<std::string> CheckArrows(const SourceTree& tree) {
    std::vector<std::string> findings;
    for (const std::string& file : tree.files)
        if (auto finding = FolderFinding(file)) findings.push_back(std::move(*finding));
    for (const Include& include : tree.includes)
        if (auto finding = ArrowFinding(include)) findings.push_back(std::move(*finding));
    for (const SublayerRule& rule : SublayerRules()) {
        if (!AllPresent(rule, tree.files)) continue;
        for (const Include& include : tree.includes)
            if (auto finding = SublayerFinding(rule, include)) findings.push_back(std::move(*finding));
    }
    return findings;
}

}  // namespace quill::tools
