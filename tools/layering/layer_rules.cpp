#include "tools/layering/layer_rules.h"

#include <algorithm>

namespace quill::tools {

// The layers, bottom first. A folder missing from this table may hold no C++ either.
const std::vector<FolderRule>& FolderRules() {
    using enum FolderKind;
    static const std::vector<FolderRule> rules = {
        {"platform", Layer, {"platform"}},
        {"core", Layer, {"platform", "core"}},
        {"server", Layer, {"platform", "core", "server"}},
        {"slot_room", Layer, {"platform", "core", "server", "slot_room"}},
        {"lobby", Layer, {"platform", "core", "server", "lobby"}},
        {"features", Layer, {"platform", "core", "server", "features"}},
        {"app", Layer, {"platform", "core", "server", "slot_room", "lobby", "features", "app"}},
        {"tests", Outside, {}},
        {"bench", Outside, {}},
        {"fuzz", Outside, {}},
        {"tools", Outside, {}},
        // The stand-in game server is Node.js only.
        {"devserver", NoCpp, {}},
    };
    return rules;
}

const std::vector<SublayerRule>& SublayerRules() {
    static const std::vector<SublayerRule> rules = {
        {"server", {"api", "records", "state", "requests", "socket", "session"}},
    };
    return rules;
}

const FolderRule* FindFolderRule(std::string_view folder) {
    const auto& rules = FolderRules();
    auto found = std::find_if(rules.begin(), rules.end(), [&](const FolderRule& rule) { return rule.folder == folder; });
    return found == rules.end() ? nullptr : &*found;
}

}  // namespace quill::tools
