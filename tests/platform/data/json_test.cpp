#include "platform/data/json.h"

#include <gtest/gtest.h>

#include "platform/data/json_reader.h"
#include "tests/support/deep_json.h"

namespace {

using quill::data::Json;
using quill::data::JsonReader;
using quill::data::OrderedJson;
using quill::data::ParseJson;
using quill::data::WriteJson;
using quill::data::kMaxJsonDepth;
using quill::testing::NestedArrays;
using quill::testing::NestedObjects;

std::string Repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// For text that has to be valid. EXPECT_TRUE does not stop the test, so value() is reached even
// when parsing failed.
Json Parse(std::string_view text) {
    auto parsed = ParseJson(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    return std::move(parsed).value();
}

// The inputs cover empty and cut-off text, a missing value, text after the end, a trailing comma,
// a broken literal and a byte that is not valid UTF-8.
TEST(Json, ParseReportsBrokenTextWithoutThrowing) {
    for (std::string_view text : {"", "{", "{\"a\":}", "[1] x", "{\"a\":1,}", "nul", "\"\xff\""}) {
        auto parsed = ParseJson(text);
        EXPECT_FALSE(parsed.ok()) << text;
        EXPECT_FALSE(parsed.error().empty()) << text;
    }
    // Columns count from 1: the stray x is the fifth character.
    EXPECT_NE(ParseJson("[1] x").error().find("column 5"), std::string::npos) << ParseJson("[1] x").error();
}

// The reader takes exactly RFC 8259 JSON: what it accepts and the tree it builds are those of the
// JSON library's own reader, for the forms that differ most between readers.
TEST(Json, AcceptsAndBuildsWhatTheStandardSays) {
    const std::string texts[] = {
        R"({"a":[1,2,{"b":"c\u00e9\ud83d\ude00"}],"n":-0,"f":1.5e3,"t":true,"x":null})",
        R"([ "esc \" \\ \/ \b \f \n \r \t", 0, -1, 18446744073709551615, -9223372036854775808 ])",
        R"([18446744073709551616, -9223372036854775809, 1E+2, 2.5e-3])",
        "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"", R"({"dup":1,"dup":2})", " \n\t[ ] ", "{ }", "\xEF\xBB\xBF[1]",
        R"(["\u0000"])", R"(["\ud800"])", R"(["\udc00"])", R"(["\ud800\u0041"])", "[1e999]", "[-]", "[1.]", "[01]",
        "[.5]", "[1e]", "[+1]", "[tru]", "[1,]", "{\"a\" 1}", "{\"a\":1,}", "{1:2}", "\"\x01\"", "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"", "\"\xc0\x80\"", "\"\xe2\x82\"", R"(["\x"])", R"(["\u12g4"])", "[1]]", "\"open"};
    for (const std::string& text : texts) {
        auto ours = ParseJson(text, quill::data::JsonFractions::AsDouble);
        const Json library = Json::parse(text, nullptr, false);
        ASSERT_EQ(ours.ok(), !library.is_discarded()) << text << ": " << ours.error();
        if (ours.ok()) {
            EXPECT_EQ(*ours, library) << text;
        }
    }
}

// Ordinary integers stay numbers, but a number that a native type would alter is kept as the text
// it was written in. As a double, 1.50 would lose its last zero and the 30-digit integer most of
// its digits.
TEST(Json, NumbersKeepEveryDigit) {
    const Json doc = Parse(R"({"int":12,"big":123456789012345678901234567890,"fraction":1.50,"exp":1e3,"neg":-3,
                              "nested":[{"x":0.1}]})");
    EXPECT_TRUE(doc["int"].is_number_integer());
    EXPECT_EQ(doc["big"], "123456789012345678901234567890");
    EXPECT_EQ(doc["fraction"], "1.50");
    EXPECT_EQ(doc["exp"], "1e3");
    EXPECT_EQ(doc["neg"], -3);
    EXPECT_EQ(doc["nested"][0]["x"], "0.1");
}

// Nesting is counted in arrays and objects open at once, whatever their mix; brackets inside a
// string are text. Past the limit the text is refused with the reason, however deep it goes.
TEST(Json, ParseRefusesNestingPastTheLimit) {
    const size_t limit = kMaxJsonDepth;
    const struct {
        const char* what;
        std::string text;
        bool accepted;
    } cases[] = {
        {"arrays at the limit", NestedArrays(limit), true},
        {"arrays one past", NestedArrays(limit + 1), false},
        {"objects at the limit", NestedObjects(limit), true},
        {"objects one past", NestedObjects(limit + 1), false},
        {"objects around arrays at the limit", NestedObjects(limit / 2, NestedArrays(limit / 2, "1")), true},
        {"objects around arrays one past", NestedObjects(limit / 2, NestedArrays(limit / 2 + 1, "1")), false},
        {"a deep member after a shallow one", R"({"a":1,"b":)" + NestedArrays(limit) + "}", false},
        {"a hundred thousand arrays", NestedArrays(100000), false},
        {"a hundred thousand objects", NestedObjects(100000), false},
        {"many shallow arrays side by side", "[" + Repeated("[[1]],", 5000) + "[]]", true},
        {"brackets inside a string", NestedArrays(limit, "\"" + NestedArrays(100000) + std::string(1000, '{') + "\""), true},
        {"an unclosed deep text", std::string(100000, '['), false},
    };
    for (const auto& c : cases) {
        auto parsed = ParseJson(c.text);
        EXPECT_EQ(parsed.ok(), c.accepted) << c.what << ": " << parsed.error();
        if (!c.accepted) {
            EXPECT_EQ(parsed.error(), "arrays and objects nest deeper than 128 levels") << c.what;
            continue;
        }
        // What is accepted can be written out and copied: recursion over it is bounded.
        EXPECT_EQ(ParseJson(WriteJson(Json(*parsed))).value(), *parsed) << c.what;
    }
}

TEST(Json, ContentKeepsFractionsAsDoubles) {
    auto parsed = ParseJson(R"({"x":0.5,"n":3,"big":123456789012345678901234567890})", quill::data::JsonFractions::AsDouble);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ((*parsed)["x"], 0.5);
    EXPECT_TRUE((*parsed)["n"].is_number_integer());
    EXPECT_TRUE((*parsed)["big"].is_number_float());
    EXPECT_FALSE(ParseJson(NestedArrays(kMaxJsonDepth + 1), quill::data::JsonFractions::AsDouble).ok());
}

TEST(Json, NestsWithinCountsArraysAndObjects) {
    const Json atLimit = *ParseJson(NestedObjects(kMaxJsonDepth / 2, NestedArrays(kMaxJsonDepth / 2)));
    EXPECT_TRUE(quill::data::NestsWithin(atLimit));
    EXPECT_FALSE(quill::data::NestsWithin(atLimit, kMaxJsonDepth - 1));
    EXPECT_TRUE(quill::data::NestsWithin(Json("[[[[ text ]]]]"), 0));
    EXPECT_FALSE(quill::data::NestsWithin(Json::array(), 0));
    // A tree built in code may be deeper than any parsed one; the check stops at the limit.
    Json deep;
    Json* at = &deep;
    for (int i = 0; i < 20000; ++i) at = &(*at = Json::array()).emplace_back();
    EXPECT_FALSE(quill::data::NestsWithin(deep));
}

TEST(Json, ReleaseJsonEmptiesTreesOfAnyDepth) {
    Json parsed = *ParseJson(R"({"a":[{"b":"x"},[1,2]],"c":{"d":{}},"e":"long enough to live on the heap"})");
    quill::data::ReleaseJson(parsed);
    EXPECT_EQ(parsed, Json::object());
    Json list = *ParseJson(R"([[["x"]],{"y":null}])");
    quill::data::ReleaseJson(list);
    EXPECT_EQ(list, Json::array());
    Json scalar = "text";
    quill::data::ReleaseJson(scalar);
    EXPECT_EQ(scalar, "text");
    // Past the limit the rest is left to the destructor, which frees any depth.
    Json deep;
    Json* at = &deep;
    for (int i = 0; i < 20000; ++i) at = &(*at = Json::array()).emplace_back();
    quill::data::ReleaseJson(deep);
    EXPECT_EQ(deep, Json::array());
}

TEST(Json, LaterDuplicateMemberWins) { EXPECT_EQ(Parse(R"({"a":"1","a":"2"})")["a"], "2"); }

// Members come out in the order they were added; sorting by name would put betAmount first.
TEST(Json, WriterKeepsOrderAndNeverThrows) {
    OrderedJson body;
    body["lineNum"] = "25";
    body["betAmount"] = "1000";
    body["freeSpin"] = "false";
    EXPECT_EQ(WriteJson(body), R"({"lineNum":"25","betAmount":"1000","freeSpin":"false"})");

    OrderedJson bad;
    bad["nickname"] = std::string("Ann\xff");
    // The invalid byte is replaced by U+FFFD, whose UTF-8 form is ef bf bd, instead of making the
    // writer fail.
    EXPECT_EQ(WriteJson(bad), "{\"nickname\":\"Ann\xef\xbf\xbd\"}");
}

// The fallback "-1" is used for null and for missing members, but a present empty string wins over
// it. Neither case counts as a problem, so Ok() stays true.
TEST(JsonReader, ScalarsReadAsTextAndAbsentOrNullKeepTheDefault) {
    const Json doc = Parse(R"({"s":"x","i":12,"neg":-3,"u":18446744073709551615,"f":1.50,"b":true,"no":false,
                              "n":null,"empty":""})");
    JsonReader reader(doc);
    const struct {
        std::string_view name, expected;
    } cases[] = {
        {"s", "x"},     {"i", "12"},     {"neg", "-3"},   {"u", "18446744073709551615"}, {"f", "1.50"},
        {"b", "true"},  {"no", "false"}, {"n", "-1"},     {"missing", "-1"},             {"empty", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(reader.Text(c.name, "-1"), c.expected) << c.name;
    EXPECT_TRUE(reader.Ok()) << reader.Problem();
    EXPECT_FALSE(reader.Has("n"));
    EXPECT_TRUE(reader.Has("empty"));
}

struct Asset {
    std::string amount;
    std::string type = "CHIP";
};

struct Jackpot {
    std::string number = "-1";
};

// Has a member for each way of reading: plain text, text with a default, a list of texts, a list
// of records, a nested record and an optional one.
struct Player {
    std::string name;
    std::string level = "1";
    std::vector<std::string> favourites;
    std::vector<Asset> assets;
    Jackpot jackpot;
    std::optional<Jackpot> bonus;
};

// Serves as the element callback for ReadArray, which calls it with a reader and a record for the
// element.
void ReadAsset(JsonReader& r, Asset& a) { r.ReadTextFields({{"amount", &a.amount}, {"type", &a.type}}); }

// Returns nothing: problems gather in r, including those found by the nested callbacks, so the
// caller asks r.Ok() once at the end.
void ReadPlayer(JsonReader& r, Player& p) {
    r.ReadText("name", p.name);
    r.ReadText("level", p.level);
    r.ReadTexts("favourites", p.favourites);
    r.ReadArray("assets", p.assets, ReadAsset);
    r.ReadObject("jackpot", p.jackpot, [](JsonReader& j, Jackpot& jp) { j.ReadText("number", jp.number); });
    r.ReadOptional("bonus", p.bonus, [](JsonReader& j, Jackpot& jp) { j.ReadText("number", jp.number); });
}

// A null inside an array still takes up a slot, so later indexes do not shift: it becomes an empty
// text in favourites and an Asset with its defaults in assets.
TEST(JsonReader, NestedRecordsArraysAndOptionalRecords) {
    Player p;
    const Json doc = Parse(R"({"name":"Ann","favourites":["a",2,null],"assets":[{"amount":"5"},null,{"amount":7,
                              "type":"GEM"}],"jackpot":{},"bonus":{"number":"3"}})");
    JsonReader reader(doc);
    ReadPlayer(reader, p);
    EXPECT_TRUE(reader.Ok()) << reader.Problem();
    EXPECT_EQ(p.name, "Ann");
    EXPECT_EQ(p.level, "1");
    EXPECT_EQ(p.favourites, (std::vector<std::string>{"a", "2", ""}));
    // Fatal on purpose, because the lines below index into the vector.
    ASSERT_EQ(p.assets.size(), 3u);
    EXPECT_EQ(p.assets[0].amount, "5");
    EXPECT_EQ(p.assets[0].type, "CHIP");
    EXPECT_EQ(p.assets[1].type, "CHIP");
    EXPECT_EQ(p.assets[2].amount, "7");
    EXPECT_EQ(p.assets[2].type, "GEM");
    EXPECT_EQ(p.jackpot.number, "-1");
    ASSERT_TRUE(p.bonus.has_value());
    EXPECT_EQ(p.bonus->number, "3");

    Player absent;
    const Json nullBonus = Parse(R"({"bonus":null})");
    JsonReader empty(nullBonus);
    ReadPlayer(empty, absent);
    EXPECT_TRUE(empty.Ok());
    EXPECT_FALSE(absent.bonus.has_value());
}

// The path names the array index and the member, as in assets[1].amount, and a wrong kind at the
// top level is called "value". One message is reported even though ReadPlayer goes on to read
// further members.
TEST(JsonReader, WrongKindsAreReportedWithTheirPath) {
    const struct {
        std::string_view reply, problem;
    } cases[] = {
        {R"({"name":{"first":"Ann"}})", "name: expected text, found an object"},
        {R"({"favourites":"a"})", "favourites: expected an array, found text"},
        {R"({"favourites":["a",["b"]]})", "favourites[1]: expected text, found an array"},
        {R"({"assets":[{"amount":"1"},"x"]})", "assets[1]: expected an object, found text"},
        {R"({"assets":[{"amount":"1"},{"amount":[]}]})", "assets[1].amount: expected text, found an array"},
        {R"({"jackpot":[]})", "jackpot: expected an object, found an array"},
        {R"({"bonus":"yes"})", "bonus: expected an object, found text"},
        {R"(["not", "an", "object"])", "value: expected an object, found an array"},
        {R"("text")", "value: expected an object, found text"},
    };
    for (const auto& c : cases) {
        Player p;
        // Set beforehand to show that a member of the wrong kind, or an absent one, does not
        // overwrite what the record holds.
        p.name = "kept";
        const Json doc = Parse(c.reply);
        JsonReader reader(doc);
        ReadPlayer(reader, p);
        EXPECT_FALSE(reader.Ok()) << c.reply;
        EXPECT_EQ(reader.Problem(), c.problem) << c.reply;
        EXPECT_EQ(p.name, "kept") << c.reply;
    }
}

// A null member counts as neither an object nor an array, just like a missing one.
TEST(JsonReader, KindChecks) {
    const Json doc = Parse(R"({"o":{},"a":[],"s":"x","n":null})");
    JsonReader reader(doc);
    EXPECT_TRUE(reader.HasObject("o"));
    EXPECT_FALSE(reader.HasObject("a"));
    EXPECT_TRUE(reader.HasArray("a"));
    EXPECT_FALSE(reader.HasArray("s"));
    EXPECT_FALSE(reader.HasObject("n"));
    EXPECT_FALSE(reader.HasArray("missing"));
}

}  // namespace
