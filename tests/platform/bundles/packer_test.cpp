/*
 * Checks how a source folder becomes a bundle: equal content must give equal bytes, and bad
 * sources must give an error text and no bytes. Each test writes a small folder holding a
 * bundle.json and the files it lists, then packs it. Most go through PackFolder in this process;
 * the last runs the packer program through the shell and looks at its exit code and output file.
 */
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "source_folder.h"

using quill::bundles::Bundle;
using quill::tools::PackFolder;

namespace {

using Files = std::map<std::string, std::string>;

// A case with an empty map writes nothing, which leaves the folder without its bundle.json.
void WriteAll(const SourceFolder& folder, const Files& files) {
    for (const auto& [name, content] : files) folder.Write(name, content);
}

std::string Listing(const std::string& entries) { return R"({"assets": [)" + entries + "]}"; }

}  // namespace

// JSON and template sources can't be copied in as they stand: the two folders differ in whitespace
// and in the order of object keys, yet must pack alike. Packing the first folder twice also shows
// that nothing from the run itself gets into the bytes.
TEST(BundlePackerTest, SameSourcesGiveTheSameBytesWhateverTheirFormatting) {
    const std::string listing = Listing(R"({"name": "cfg", "type": "json", "source": "cfg.json"},
        {"name": "room", "type": "template", "source": "room.template.json"},
        {"name": "tile", "type": "sprite", "source": "tile.rgba", "width": 1, "height": 1},
        {"name": "bgm", "type": "clip", "length": 3})");
    SourceFolder first("first");
    WriteAll(first, {{"bundle.json", listing}, {"cfg.json", R"({"b": 1, "a": [1, 2]})"},
                     {"room.template.json", R"({"name": "Room", "children": []})"}, {"tile.rgba", "abcd"}});
    SourceFolder second("second");
    WriteAll(second, {{"bundle.json", listing}, {"cfg.json", "{\n  \"a\": [ 1,2 ],\n  \"b\": 1\n}\n"},
                      {"room.template.json", "{ \"children\" : [ ], \"name\" : \"Room\" }"}, {"tile.rgba", "abcd"}});
    std::vector<uint8_t> once = first.Pack();
    // A failed pack gives no bytes, and two empty results would compare equal below.
    ASSERT_FALSE(once.empty());
    EXPECT_EQ(first.Pack(), once);
    EXPECT_EQ(second.Pack(), once);
}

TEST(BundlePackerTest, BadSourcesAreRefusedWithTheirReason) {
    const std::string kCfg = R"({"name": "cfg", "type": "json", "source": "cfg.json"})";
    struct Case {
        Files files;
        const char* fragment;
    };
    // Some cases also fix the order of the checks: the sources of the 'widht' and 'font' cases
    // don't exist, but the bad member or type is reported before the file is looked for. Unknown
    // members are refused, not skipped, so a misspelt "width" can't pass unnoticed. Type 'font' is
    // refused here although BundleWriter itself accepts it. The 2 by 2 sprite needs 16 bytes and
    // gets 4. In the last case 'CFG' collides with 'cfg', since names differing only in case count
    // as one.
    const Case cases[] = {
        {{}, "no file"},
        {{{"bundle.json", "[]"}}, "is not a JSON object with an \"assets\" array"},
        {{{"bundle.json", Listing(R"({"name": "x"})")}}, "asset 0 \"x\": it needs a text \"name\" and \"type\""},
        {{{"bundle.json", Listing(R"({"name": "x", "type": "sprite", "source": "x.rgba", "widht": 1})")}},
         "unknown member \"widht\""},
        {{{"bundle.json", Listing(R"({"name": "x", "type": "font", "source": "x"})")}}, "type 'font' is unknown"},
        {{{"bundle.json", Listing(R"({"name": "x", "type": "text"})")}}, "needs a \"source\""},
        {{{"bundle.json", Listing(R"({"name": "x", "type": "text", "source": "absent.txt"})")}}, "no file"},
        {{{"bundle.json", Listing(R"({"name": "x", "type": "text", "source": "../outside.txt"})")}}, "not a path inside the folder"},
        {{{"bundle.json", Listing(R"({"name": "x", "type": "text", "source": "/etc/hostname"})")}}, "not a path inside the folder"},
        {{{"bundle.json", Listing(kCfg)}, {"cfg.json", "{\"a\": "}}, "is not JSON"},
        {{{"bundle.json", Listing(R"({"name": "t", "type": "template", "source": "t.json"})")}, {"t.json", R"({"name": 1})"}},
         "wrong kind"},
        {{{"bundle.json", Listing(R"({"name": "s", "type": "sprite", "source": "s.rgba", "width": 2, "height": 2})")},
          {"s.rgba", "abcd"}},
         "needs 16 bytes, not 4"},
        {{{"bundle.json", Listing(R"({"name": "s", "type": "sprite", "source": "s.rgba"})")}, {"s.rgba", "abcd"}}, "needs a width"},
        {{{"bundle.json", Listing(R"({"name": "s", "type": "sprite", "source": "s.png"})")}, {"s.png", "GIF89a"}}, "not a PNG file"},
        {{{"bundle.json", Listing(R"({"name": "c", "type": "clip"})")}}, "needs a length"},
        {{{"bundle.json", Listing(R"({"name": "c", "type": "clip", "source": "c.pcm"})")}, {"c.pcm", "ab"}}, "sampleRate"},
        {{{"bundle.json", Listing(R"({"name": "t", "type": "text", "source": "t.txt"})")}, {"t.txt", "\xFF"}}, "not UTF-8"},
        {{{"bundle.json", Listing(kCfg + "," + R"({"name": "CFG", "type": "json", "source": "cfg.json"})")}, {"cfg.json", "{}"}},
         "asset 1 \"CFG\": the asset name 'CFG' is taken"},
    };
    for (const Case& c : cases) {
        // The name can be reused for every case, because the folder is emptied when it is made and
        // removed at the end of each round.
        SourceFolder folder("bad");
        WriteAll(folder, c.files);
        quill::tools::PackResult packed = PackFolder(folder.path());
        EXPECT_TRUE(packed.bytes.empty()) << c.fragment;
        EXPECT_NE(packed.error.find(c.fragment), std::string::npos) << c.fragment << "\n" << packed.error;
    }
}

TEST(BundlePackerTest, TheToolFailsWithoutWritingOnBadSources) {
    SourceFolder folder("tool");
    folder.Write("bundle.json", Listing(R"({"name": "x", "type": "text", "source": "absent.txt"})"));
    // The "out" folder doesn't exist yet, and the test never makes it, so the tool has to when it
    // succeeds.
    std::filesystem::path out = folder.path() / "out" / "x";
    // The quotes keep a path with spaces as one argument to the shell.
    std::string command = std::string(QUILL_PACK) + " '" + folder.path().string() + "' '" + out.string() + "' 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(out));

    // Only the missing source is added. The same command must now succeed, which ties the first
    // failure to that file.
    folder.Write("absent.txt", "now here");
    EXPECT_EQ(std::system((command + " >/dev/null").c_str()), 0);
    EXPECT_NE(Bundle::Open(out), nullptr);
}
