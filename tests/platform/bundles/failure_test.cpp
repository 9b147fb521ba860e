#include <random>

#include <gtest/gtest.h>

#include "platform/bundles/bundle.h"
#include "platform/bundles/bundle_writer.h"
#include "platform/engine/console.h"
#include "source_folder.h"
#include "tests/support/deep_manifest_bundle.h"

using namespace quill::bundles;
using nlohmann::json;
using quill::engine::ConsoleCapture;
using quill::engine::ConsoleLevel;

namespace {

// A literal passed here ends at its first zero byte, since the string_view is made from a plain
// char pointer.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A sound bundle with assets of several types, and where its sections begin.
struct Sample {
    std::vector<uint8_t> bytes;
    // Position in the file where the payloads start. Entry offsets count from here, not from the
    // start of the file.
    size_t manifestEnd = 0;
    // In the order the assets were added; the checksum test relies on entries[1] being 'tile'.
    std::vector<AssetEntry> entries;
};

// Every payload holds at least one byte, which the truncation test needs for its "size - 1" cuts.
// 'glyphs' has a type that no standard decoder reads, so the bundle opens but that one asset never
// loads.
Sample SoundBundle() {
    BundleWriter writer;
    writer.Add("cfg", "json", json::object(), Bytes(R"({"a":[1,2,3]})"));
    writer.Add("tile", "sprite", {{"format", "rgba8"}, {"width", 1}, {"height", 2}}, std::vector<uint8_t>(8, 7));
    writer.Add("note", "text", json::object(), Bytes("hello"));
    writer.Add("room", "template", json::object(), Bytes(R"({"name":"Room","children":[{"name":"A"}]})"));
    writer.Add("glyphs", "font", json::object(), Bytes("F"));
    Sample sample{writer.Finish()};
    // The manifest length is little-endian in bytes 12 to 15: 0x2C, 0x01, 0, 0 would give 44 + 256
    // = 300. The top byte is cast first because a uint8_t is promoted to int, where a value of 128
    // or more shifted by 24 would reach the sign bit.
    uint32_t manifestSize = sample.bytes[12] | sample.bytes[13] << 8 | sample.bytes[14] << 16 | uint32_t(sample.bytes[15]) << 24;
    sample.manifestEnd = kHeaderSize + manifestSize;
    std::string text(sample.bytes.begin() + kHeaderSize, sample.bytes.begin() + sample.manifestEnd);
    // The second argument is the number of bytes left after the manifest, the space that the
    // entries must lie in.
    sample.entries = ParseManifest(text, sample.bytes.size() - sample.manifestEnd).entries;
    return sample;
}

// Null and exactly one error line naming the bundle and holding `fragment`.
void ExpectRefused(std::vector<uint8_t> bytes, std::string_view fragment, const std::string& what) {
    ConsoleCapture log;
    EXPECT_EQ(Bundle::Read("case", std::move(bytes)), nullptr) << what;
    auto lines = log.Lines();
    // Stops here when the count is wrong, since lines[0] below needs a line to exist. An ASSERT
    // only leaves this helper, so the caller still runs its remaining cases.
    ASSERT_EQ(lines.size(), 1u) << what << "\n" << log.Text();
    EXPECT_EQ(lines[0].level, ConsoleLevel::Error) << what;
    EXPECT_NE(lines[0].text.find("Content bundle 'case'"), std::string::npos) << what << ": " << lines[0].text;
    EXPECT_NE(lines[0].text.find(fragment), std::string::npos) << what << ": " << lines[0].text;
}

std::string Entry(std::string_view name, uint64_t offset, uint64_t size) {
    return R"({"name":")" + std::string(name) + R"(","type":"bytes","offset":)" + std::to_string(offset) + R"(,"size":)" +
           std::to_string(size) + R"(,"crc32":0,"properties":{}})";
}

}  // namespace

// A folder exists but isn't a file, so it must get its own reason and not "no file".
TEST(BundleFailureTest, MissingFilesAndFoldersAreRefused) {
    SourceFolder folder("files");
    struct Case {
        std::filesystem::path path;
        const char* fragment;
    };
    for (const Case& c : {Case{folder.path() / "absent", "no file"}, Case{folder.path(), "not a regular file"}}) {
        ConsoleCapture log;
        EXPECT_EQ(Bundle::Open(c.path), nullptr);
        EXPECT_EQ(log.Count(c.fragment), 1u) << log.Text();
        EXPECT_TRUE(log.Contains("can't be opened"));
    }
}

TEST(BundleFailureTest, TruncationAtEverySectionBoundaryIsRefused) {
    Sample sample = SoundBundle();
    // Cuts inside and at the end of the header, one byte short of the whole manifest, and right
    // after it, where the manifest is complete but every payload is gone.
    std::vector<size_t> cuts = {0, 4, 8, 12, 16, kHeaderSize - 1, kHeaderSize, sample.manifestEnd - 1, sample.manifestEnd};
    for (const AssetEntry& e : sample.entries) {
        // One cut in the middle of each payload and one a single byte short of its end: the 8
        // bytes of 'tile' are cut after 4 and after 7. For a payload of one byte both cuts fall on
        // its start.
        cuts.push_back(sample.manifestEnd + e.offset + e.size / 2);
        cuts.push_back(sample.manifestEnd + e.offset + e.size - 1);
    }
    for (size_t cut : cuts) {
        std::vector<uint8_t> bytes(sample.bytes.begin(), sample.bytes.begin() + cut);
        ExpectRefused(bytes, "truncated", "cut at " + std::to_string(cut));
    }
}

// Each case changes one byte and expects the reason that belongs to that part of the file. The
// payload case shows that asset checksums are tested while reading, before anything is loaded.
TEST(BundleFailureTest, DamagedHeadersAndChecksumsAreRefused) {
    Sample sample = SoundBundle();
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
        const char* fragment;
    };
    // Byte 15 is the top byte of the manifest length, so 0x40 there claims at least 0x40000000
    // bytes, far more than the sample holds. The payload case overwrites the first byte of 'tile',
    // which is 7.
    const Case cases[] = {
        {"magic", 0, 'X', "bad magic"},
        {"version", 8, 2, "format version 2 is unknown"},
        {"manifest length", 15, 0x40, "does not fit"},
        {"manifest checksum", 16, 0, "manifest fails its checksum"},
        {"manifest byte", kHeaderSize + 3, 'Z', "manifest fails its checksum"},
        {"payload byte", sample.manifestEnd + sample.entries[1].offset, 0, "'tile' fails its checksum"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = sample.bytes;
        // If the byte already has the wanted value, all its bits are flipped instead, so that the
        // copy always differs from the sample.
        bytes[c.at] = bytes[c.at] == c.value ? c.value ^ 0xFF : c.value;
        ExpectRefused(bytes, c.fragment, c.what);
    }
    // Here the version is given when the bundle is assembled, not patched into finished bytes.
    ExpectRefused(AssembleBundle(R"({"assets":[]})", {}, 7), "format version 7 is unknown", "assembled version");
}

// Leaves no byte of the format unguarded: a padding or reserved byte that the reader ignored would
// fail this test.
TEST(BundleFailureTest, EveryFlippedByteIsDetected) {
    Sample sample = SoundBundle();
    for (size_t at = 0; at < sample.bytes.size(); ++at) {
        std::vector<uint8_t> bytes = sample.bytes;
        // The flipped bit moves with the position, so all eight bits get their turn: byte 0 is
        // changed by 1, byte 9 by 2, byte 15 by 128.
        bytes[at] ^= static_cast<uint8_t>(1u << (at % 8));
        ConsoleCapture log;
        EXPECT_EQ(Bundle::Read("flip", std::move(bytes)), nullptr) << "byte " << at;
        EXPECT_EQ(log.Lines().size(), 1u) << "byte " << at;
    }
}

TEST(BundleFailureTest, RandomDamageNeverOpensOrCrashes) {
    Sample sample = SoundBundle();
    // The seed is fixed and mt19937 gives the same sequence on every platform. Plain remainders
    // are used below because the results of the standard distributions may differ between
    // libraries, and a reported round could then not be repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        std::vector<uint8_t> bytes = sample.bytes;
        int flips = 1 + static_cast<int>(random() % 8);
        // The mask runs from 1 to 255; a mask of 0 would leave the byte unchanged.
        for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] ^= static_cast<uint8_t>(1 + random() % 255);
        // Odd rounds are also shortened. The remainder is below the current size, so at least one
        // byte goes and the file may even become empty.
        if (round % 2 == 1) bytes.resize(random() % bytes.size());
        ConsoleCapture log;
        EXPECT_EQ(Bundle::Read("random", std::move(bytes)), nullptr) << "round " << round;
        EXPECT_EQ(log.Lines().size(), 1u) << "round " << round;
    }
}

TEST(BundleFailureTest, UnsoundManifestsAreRefusedEvenWithAGoodChecksum) {
    const std::vector<uint8_t> payload(4, 1);
    struct Case {
        std::string manifest;
        const char* fragment;
    };
    const Case cases[] = {
        {"{", "the manifest does not parse: parse error"},
        {R"({"assets":{}})", "not a JSON object"},
        {R"({"assets":[1]})", "entry 0 is not an object"},
        {R"({"assets":[{"name":"a","type":"bytes","offset":0,"size":1,"properties":{}}]})", "lacks"},
        {R"({"assets":[{"name":"a","type":"bytes","offset":-1,"size":1,"crc32":0,"properties":{}}]})", "lacks"},
        {R"({"assets":[{"name":"a","type":"bytes","offset":0,"size":1,"crc32":4294967296,"properties":{}}]})", "wider than 32 bits"},
        {R"({"assets":[)" + Entry("a", 5, 0) + "]}", "outside the file"},
        {R"({"assets":[)" + Entry("a", 3, 2) + "]}", "outside the file"},
        {R"({"assets":[)" + Entry("a", 2, 18446744073709551615ull) + "]}", "outside the file"},
        {R"({"assets":[)" + Entry("", 0, 1) + "]}", "1 to 255 bytes"},
        {R"({"assets":[)" + Entry(std::string(256, 'n'), 0, 1) + "]}", "1 to 255 bytes"},
        {R"({"assets":[)" + Entry("a\\u0001", 0, 1) + "]}", "control characters"},
        {R"({"assets":[)" + Entry("Coin", 0, 1) + "," + Entry("coin", 1, 1) + "]}", "'coin' appears twice"},
        {R"({"assets":[{"name":"a","type":"Sprite","offset":0,"size":1,"crc32":0,"properties":{}}]})", "type tag 'Sprite'"},
    };
    for (const Case& c : cases) ExpectRefused(AssembleBundle(c.manifest, payload), c.fragment, c.manifest);
}

// A manifest whose checksum holds may still be hostile: nested far too deep for the code that
// copies an entry's properties, or larger than a reader allocates for. Neither opens.
TEST(BundleFailureTest, ManifestsPastTheFormatsLimitsAreRefused) {
    ExpectRefused(quill::testing::DeepManifestBundle("cfg", "{}", 20000), "the manifest does not parse: arrays and objects nest deeper than 128 levels",
                  "20,000 levels deep");
    ExpectRefused(quill::testing::DeepManifestBundle("cfg", "{}", kMaxPropertiesDepth), "nest deeper than 128 levels",
                  "one level past the limit");
    auto atLimit = Bundle::Read("case", quill::testing::DeepManifestBundle("cfg", "{}", kMaxPropertiesDepth - 1));
    ASSERT_NE(atLimit, nullptr) << "at the limit";
    EXPECT_NE(atLimit->Load("cfg", asset_types::kJson), nullptr);

    std::string large = R"({"assets":[],"pad":")" + std::string(kMaxManifestBytes, ' ') + R"("})";
    ExpectRefused(AssembleBundle(large, {}), "larger than the limit of 16777216", "a manifest past 16 MiB");
}

// The writer never makes a bundle the reader refuses.
TEST(BundleFailureTest, TheWriterRefusesPropertiesNestedPastTheLimit) {
    auto nested = [](int depth) {
        json properties = json::object();
        json* at = &properties;
        for (int i = 1; i < depth; ++i) at = &((*at)["deep"] = json::object());
        return properties;
    };
    BundleWriter writer;
    EXPECT_EQ(writer.Add("deep", "bytes", nested(kMaxPropertiesDepth + 1), {}), "the properties of 'deep' nest deeper than 125 levels");
    ASSERT_EQ(writer.Add("limit", "bytes", nested(kMaxPropertiesDepth), {}), std::nullopt);
    auto bundle = Bundle::Read("case", writer.Finish());
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(quill::data::NestsWithin(bundle->Find("limit")->properties, kMaxPropertiesDepth));
    EXPECT_EQ(bundle->Find("deep"), nullptr);
}

TEST(BundleFailureTest, LoadsThatCannotBeServedGiveNullAndAnError) {
    auto bundle = Bundle::Read("case", SoundBundle().bytes);
    ASSERT_NE(bundle, nullptr);
    struct Case {
        const char* name;
        std::string_view type;
        const char* fragment;
    };
    // 'cfg' asked for as a font reports the wrong type and not the missing decoder, so the type is
    // compared first. Only 'glyphs', whose type matches, gets as far as looking for a decoder.
    const Case cases[] = {
        {"nope", asset_types::kText, "holds no asset named 'nope'"},
        {"tile", asset_types::kTemplate, "'tile' is a sprite, not a template"},
        {"cfg", "font", "'cfg' is a json, not a font"},
        {"glyphs", "font", "no decoder reads assets of type 'font'"},
    };
    for (const Case& c : cases) {
        ConsoleCapture log;
        EXPECT_EQ(bundle->Load(c.name, c.type), nullptr) << c.name;
        EXPECT_EQ(log.Count(c.fragment), 1u) << log.Text();
    }
}

// One asset that fails makes the result false but doesn't undo or stop the others: 'room' is in
// the library although 'glyphs' is not.
TEST(BundleFailureTest, LoadAllIntoKeepsWhatLoadsAndReportsTheRest) {
    auto bundle = Bundle::Read("case", SoundBundle().bytes);
    ASSERT_NE(bundle, nullptr);
    quill::engine::AssetLibrary library;
    ConsoleCapture log;
    EXPECT_FALSE(bundle->LoadAllInto(library));
    EXPECT_EQ(log.Count("'glyphs'"), 1u);
    EXPECT_NE(library.Find("room"), nullptr);
    EXPECT_EQ(library.Find("glyphs"), nullptr);
}

TEST(BundleFailureTest, PayloadsThatDoNotDecodeGiveNullAndAnError) {
    std::vector<uint8_t> png = PngHeader(2, 2);
    std::string deep = quill::testing::NestedArrays(200);
    struct Case {
        const char* type;
        json properties;
        std::vector<uint8_t> bytes;
        const char* fragment;
    };
    const Case cases[] = {
        {"sprite", {{"format", "rgba8"}, {"width", 2}, {"height", 2}}, std::vector<uint8_t>(15), "needs 16 bytes, not 15"},
        {"sprite", {{"format", "rgba8"}, {"height", 2}}, std::vector<uint8_t>(8), "needs a width"},
        {"sprite", {{"format", "rgba8"}, {"width", 0}, {"height", 2}}, {}, "needs a width"},
        {"sprite", {{"format", "rgba8"}, {"width", 9000}, {"height", 1}}, std::vector<uint8_t>(36000), "needs a width"},
        {"sprite", {{"format", "bmp"}, {"width", 1}, {"height", 1}}, std::vector<uint8_t>(4), "format"},
        {"sprite", {{"format", "png"}, {"width", 2}, {"height", 3}}, png, "PNG header"},
        {"sprite", {{"format", "png"}, {"width", 2}, {"height", 2}}, Bytes("not a png at all, really not one"), "PNG header"},
        {"clip", json::object(), {}, "needs a length"},
        {"clip", {{"length", -1}}, {}, "needs a length"},
        {"clip", {{"length", "long"}}, {}, "needs a length"},
        {"clip", {{"length", 0.5}}, std::vector<uint8_t>(4), "sampleRate"},
        {"clip", {{"length", 0.5}, {"sampleRate", 4}, {"channels", 2}}, std::vector<uint8_t>(6), "whole frames"},
        {"clip", {{"length", 9.0}, {"sampleRate", 4}, {"channels", 1}}, std::vector<uint8_t>(4), "not that of the samples"},
        {"text", json::object(), Bytes("\xC0\xAF"), "not UTF-8"},
        {"json", json::object(), Bytes("{\"a\":"), "does not parse"},
        {"json", json::object(), Bytes(deep), "nest deeper than 128 levels"},
    };
    for (const Case& c : cases) {
        BundleWriter writer;
        ASSERT_EQ(writer.Add("asset", c.type, c.properties, c.bytes), std::nullopt);
        auto bundle = Bundle::Read("case", writer.Finish());
        ASSERT_NE(bundle, nullptr);
        ConsoleCapture log;
        EXPECT_EQ(bundle->Load("asset", c.type), nullptr) << c.fragment;
        ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
        EXPECT_TRUE(log.Contains("can't be decoded")) << log.Text();
        EXPECT_TRUE(log.Contains(c.fragment)) << log.Text();
    }
}
