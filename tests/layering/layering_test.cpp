#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tools/layering/include_cycles.h"
#include "tools/layering/layering_breaks.h"
#include "tools/layering/source_tree.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

// A source tree in a temporary folder, its root the only include root.
class LayeringTree : public ::testing::Test {
protected:
    void Write(const std::string& file, const std::string& text) {
        const std::filesystem::path path = _tree / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // A file whose first lines include `names`, quoted.
    void WriteIncluding(const std::string& file, const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += "#include \"" + name + "\"\n";
        Write(file, text);
    }
    quill::tools::SourceTree Read() const { return quill::tools::ReadSourceTree(_tree, {_tree}); }
    std::vector<std::string> Breaks() const { return quill::tools::LayeringBreaks(Read()); }
    // One file in each layer, each including the one below.
    void WriteLayers() {
        Write("platform/engine/object.h", "#pragma once\n#include <vector>\n");
        WriteIncluding("core/tasks/task.h", {"platform/engine/object.h"});
        WriteIncluding("server/api/request.h", {"core/tasks/task.h", "platform/engine/object.h"});
        WriteIncluding("slot_room/room.h", {"server/api/request.h"});
        WriteIncluding("lobby/lobby.h", {"server/api/request.h"});
        WriteIncluding("features/store/store.h", {"server/api/request.h", "core/tasks/task.h"});
        WriteIncluding("app/main.cpp", {"slot_room/room.h", "lobby/lobby.h", "features/store/store.h"});
    }

    quill::testing::TempFolder _folder;
    std::filesystem::path _tree = _folder.Path();
};

TEST_F(LayeringTree, DownwardArrowsAndOutsideFoldersPass) {
    WriteLayers();
    WriteIncluding("tests/app/main_test.cpp", {"app/main.cpp", "tests/support/helper.h"});
    WriteIncluding("tests/support/helper.h", {"platform/engine/object.h"});
    WriteIncluding("tools/packer/packer.cpp", {"features/store/store.h"});
    WriteIncluding("bench/core/task_bench.cpp", {"core/tasks/task.h"});
    Write("devserver/src/main.js", "// #include \"core/tasks/task.h\"\n");

    EXPECT_THAT(Breaks(), IsEmpty());
    EXPECT_EQ(Read().includes.size(), 15u);
}

TEST_F(LayeringTree, EveryArrowTheTableDoesNotAllowIsNamed) {
    struct Case {
        std::string from;
        std::string include;
        std::string arrow;
    };
    const std::vector<Case> cases = {
        {"platform/ui/image.h", "core/tasks/task.h", "platform -> core"},
        {"platform/net/http.cpp", "app/main.cpp", "platform -> app"},
        {"core/ui/view.h", "server/api/request.h", "core -> server"},
        {"core/ui/view.cpp", "lobby/lobby.h", "core -> lobby"},
        {"server/state/store.h", "slot_room/room.h", "server -> slot_room"},
        {"server/state/store.h", "features/store/store.h", "server -> features"},
        {"slot_room/reels.h", "lobby/lobby.h", "slot_room -> lobby"},
        {"lobby/bar.h", "features/store/store.h", "lobby -> features"},
        {"features/wheel/wheel.h", "slot_room/room.h", "features -> slot_room"},
        {"features/wheel/wheel.h", "app/main.cpp", "features -> app"},
        {"app/scene.h", "tests/support/helper.h", "app -> tests"},
    };
    for (const Case& c : cases) {
        _tree = _folder / (c.from + "-" + c.arrow);
        WriteLayers();
        WriteIncluding("tests/support/helper.h", {});
        Write(c.from, "#pragma once\n\n#include \"" + c.include + "\"\n");
        EXPECT_THAT(Breaks(), ElementsAre(StartsWith(c.from + ":3: #include \"" + c.include + "\" breaks the arrow " +
                                                     c.arrow + " (")))
            << c.from;
    }
}

TEST_F(LayeringTree, IncludesResolveAsTheCompilerResolvesThem) {
    WriteLayers();
    // Quoted: next to the including file first, so this "server/..." is platform's own.
    Write("platform/data/server/reply.h", "");
    Write("server/reply.h", "");
    WriteIncluding("platform/data/json.h", {"server/reply.h"});
    // Then the include root, after normalising the name.
    WriteIncluding("platform/data/number.h", {"server/api/request.h"});
    WriteIncluding("platform/data/date.h", {"../../core/tasks/task.h"});
    // Angled: the include root only, never next to the file.
    Write("platform/data/decimal.h", "#include <server/reply.h>\n#include <core/tasks/task.h>\n");
    // Names that reach no file of the tree are the compiler's business, not an arrow.
    Write("platform/data/text.h", "#include \"nowhere.h\"\n#include <string>\n");

    EXPECT_THAT(Breaks(), UnorderedElementsAre(
                              StartsWith("platform/data/date.h:1: #include \"../../core/tasks/task.h\" breaks the "
                                         "arrow platform -> core"),
                              StartsWith("platform/data/decimal.h:1: #include <server/reply.h> breaks the arrow "
                                         "platform -> server"),
                              StartsWith("platform/data/decimal.h:2: #include <core/tasks/task.h> breaks the arrow "
                                         "platform -> core"),
                              StartsWith("platform/data/number.h:1: #include \"server/api/request.h\" breaks the "
                                         "arrow platform -> server")));
}

TEST_F(LayeringTree, CppOnlyInTheFoldersOfTheTable) {
    WriteLayers();
    Write("devserver/native/addon.cc", "");
    Write("editor/main.cpp", "");
    // Installed packages, build trees and hidden folders are not sources.
    Write("devserver/node_modules/addon/binding.h", "");
    Write("build/sanitize/CMakeCache.txt", "");
    WriteIncluding("build/sanitize/header_check/core/x.h.cpp", {"core/x.h"});
    WriteIncluding(".git/hooks/probe.h", {"app/main.cpp"});

    EXPECT_THAT(Breaks(), UnorderedElementsAre("devserver/native/addon.cc: C++ in devserver/, which holds none",
                                               "editor/main.cpp: C++ in editor/, a folder the layering table does not name"));
}

TEST_F(LayeringTree, SubfoldersOfServerKeepTheirOrderOnceAllExist) {
    WriteIncluding("server/api/request.h", {});
    WriteIncluding("server/api/reply_reader.h", {"server/state/store.h"});
    WriteIncluding("server/state/store.h", {"server/api/request.h", "server/requests/get_player.h"});
    WriteIncluding("server/requests/get_player.h", {"server/api/request.h"});
    WriteIncluding("server/requests/get_player_unit.h", {"server/session/login_unit.h"});
    WriteIncluding("server/session/login_unit.h", {"server/requests/get_player.h"});
    WriteIncluding("server/socket/client.h", {"server/requests/get_player.h"});
    // Without records/ the order is not yet the folder's.
    EXPECT_THAT(Breaks(), IsEmpty());

    WriteIncluding("server/records/player.h", {"server/api/request.h"});
    EXPECT_THAT(Breaks(),
                UnorderedElementsAre(
                    "server/api/reply_reader.h:1: #include \"server/state/store.h\" breaks the arrow server/api -> "
                    "server/state (server/ layers, bottom first: api, records, state, requests, socket, session)",
                    StartsWith("server/state/store.h:2: #include \"server/requests/get_player.h\" breaks the arrow "
                               "server/state -> server/requests"),
                    StartsWith("server/requests/get_player_unit.h:1: #include \"server/session/login_unit.h\" breaks the arrow "
                               "server/requests -> server/session")));
}

TEST_F(LayeringTree, IncludeCyclesAreNamedStepByStep) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        std::vector<std::string> cycles;
    };
    const std::vector<Case> cases = {
        {"pair",
         {{"platform/a.h", {"platform/b.h"}}, {"platform/b.h", {"platform/a.h"}}},
         {"include cycle: platform/a.h:1 -> platform/b.h:1 -> platform/a.h"}},
        {"self",
         {{"core/a.h", {"core/a.h"}}},
         {"include cycle: core/a.h:1 -> core/a.h"}},
        {"ring entered from outside",
         {{"core/a.h", {"core/b.h"}}, {"core/b.h", {"core/c.h"}}, {"core/c.h", {"core/a.h"}}, {"app/d.h", {"core/c.h"}}},
         {"include cycle: core/a.h:1 -> core/b.h:1 -> core/c.h:1 -> core/a.h"}},
        {"knot with a shorter way back",
         {{"lobby/a.h", {"lobby/b.h"}}, {"lobby/b.h", {"lobby/c.h", "lobby/a.h"}}, {"lobby/c.h", {"lobby/b.h"}}},
         {"include cycle: lobby/a.h:1 -> lobby/b.h:2 -> lobby/a.h (3 files include each other)"}},
        {"two knots",
         {{"core/a.h", {"core/b.h"}}, {"core/b.h", {"core/a.h", "platform/c.h"}}, {"platform/c.h", {"platform/d.h"}},
          {"platform/d.h", {"platform/c.h"}}},
         {"include cycle: core/a.h:1 -> core/b.h:1 -> core/a.h",
          "include cycle: platform/c.h:1 -> platform/d.h:1 -> platform/c.h"}},
        {"diamond",
         {{"app/a.h", {"core/b.h", "server/c.h"}}, {"core/b.h", {"platform/d.h"}}, {"server/c.h", {"platform/d.h"}},
          {"platform/d.h", {}}},
         {}},
    };
    for (const Case& c : cases) {
        _tree = _folder / c.name;
        for (const auto& [file, includes] : c.files) WriteIncluding(file, includes);
        EXPECT_EQ(quill::tools::FindIncludeCycles(Read()), c.cycles) << c.name;
    }
}

}  // namespace
