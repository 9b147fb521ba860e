#include "tools/theme_maker/theme_description.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/data/json.h"
#include "platform/storage/files.h"
#include "slot_room/theme/symbol_icon.h"

namespace quill::tools {

namespace {

using Json = nlohmann::json;

// Reads the members of the description; the first problem it meets is kept, and every later read
// gives a default, so the caller checks once at the end.
class DescriptionReader {
public:
    const std::string& problem() const { return _problem; }

    const Json& Member(const Json& object, const char* name) {
        static const Json kNull;
        if (object.is_object() && object.contains(name)) return object.at(name);
        Fail(std::string("missing member '") + name + "'");
        return kNull;
    }
    Rgba Colour(const Json& value) {
        const bool fits = value.is_array() && value.size() == 3 && std::all_of(value.begin(), value.end(), [](const Json& c) {
            return c.is_number() && c.get<double>() >= 0 && c.get<double>() <= 255;
        });
        if (!fits) {
            Fail("a colour is not [r, g, b] of 0 to 255: " + value.dump());
            return {0, 0, 0, 255};
        }
        return {static_cast<uint8_t>(value[0].get<double>()), static_cast<uint8_t>(value[1].get<double>()),
                static_cast<uint8_t>(value[2].get<double>()), 255};
    }
    std::vector<Rgba> Colours(const Json& object, const char* name) {
        const Json& value = Member(object, name);
        std::vector<Rgba> colours;
        if (!value.is_array() || value.empty()) Fail(std::string("colours.") + name + " must be a list of colours");
        else
            for (const Json& c : value) colours.push_back(Colour(c));
        return colours;
    }
    ThemeDescription::Gradient Gradient(const Json& value, const char* name) {
        if (!value.is_array() || value.size() != 2) {
            Fail(std::string("skin.") + name + " must be [top colour, bottom colour]");
            return {};
        }
        return {Colour(value[0]), Colour(value[1])};
    }
    double Number(const Json& object, const char* name, double low, double high) {
        const Json& value = Member(object, name);
        if (value.is_number() && value.get<double>() >= low && value.get<double>() <= high) return value.get<double>();
        Fail(std::string("'") + name + "' must be a number from " + std::to_string(low) + " to " + std::to_string(high));
        return low;
    }
    std::string Text(const Json& object, const char* name) {
        const Json& value = Member(object, name);
        if (value.is_string() && !value.get<std::string>().empty()) return value.get<std::string>();
        Fail(std::string("'") + name + "' must be a text");
        return {};
    }
    void Fail(std::string problem) {
        if (_problem.empty()) _problem = std::move(problem);
    }

private:
    std::string _problem;
};

// Counts each kind of symbol, checking that every kind is numbered 1..n.
void CountSymbols(DescriptionReader& read, const Json& symbols, ThemeDescription& theme) {
    if (!symbols.is_array() || symbols.empty()) return read.Fail("'symbols' must be a list of symbol ids");
    std::map<SymbolIcon::Kind, std::set<int32_t>> numbers;
    for (const Json& id : symbols) {
        if (!id.is_string()) return read.Fail("a symbol id is not a text: " + id.dump());
        const SymbolIcon icon = SymbolIcon::Read(id.get<std::string>());
        if (icon.number < 1 || !numbers[icon.kind].insert(icon.number).second)
            return read.Fail("the symbol id '" + id.get<std::string>() + "' names no artwork entry, or one taken twice");
    }
    auto count = [&](SymbolIcon::Kind kind) {
        const std::set<int32_t>& taken = numbers[kind];
        if (!taken.empty() && *taken.rbegin() != static_cast<int32_t>(taken.size()))
            read.Fail("the symbols of one kind must be numbered from 1 without gaps");
        return static_cast<int>(taken.size());
    };
    theme.normalCount = count(SymbolIcon::Kind::Normal);
    theme.wildCount = count(SymbolIcon::Kind::Wild);
    theme.scatterCount = count(SymbolIcon::Kind::Scatter);
    theme.bonusCount = count(SymbolIcon::Kind::Bonus);
}

void ReadSound(DescriptionReader& read, const Json& root, ThemeDescription& theme) {
    const Json& music = read.Member(root, "music");
    const Json& notes = read.Member(music, "notes");
    if (!notes.is_array() || notes.empty()) read.Fail("'music.notes' must be a list of hertz");
    for (const Json& note : notes.is_array() ? notes : Json::array()) {
        if (!note.is_number() || note.get<double>() < 0 || note.get<double>() > 3000) read.Fail("a note is not 0 to 3000 hertz");
        else theme.notes.push_back(note.get<float>());
    }
    theme.noteSeconds = static_cast<float>(read.Number(music, "noteSeconds", 0.05, 2));
    theme.repeats = static_cast<int>(read.Number(music, "repeats", 1, 16));
    const Json& ambience = read.Member(root, "ambience");
    theme.ambienceHertz = static_cast<float>(read.Number(ambience, "hertz", 20, 2000));
    theme.ambienceSeconds = static_cast<float>(read.Number(ambience, "seconds", 0.1, 10));
}

ThemeDescription Describe(DescriptionReader& read, const Json& root, std::string name) {
    ThemeDescription theme;
    theme.name = std::move(name);
    theme.title = read.Text(root, "title");
    CountSymbols(read, read.Member(root, "symbols"), theme);
    const Json& colours = read.Member(root, "colours");
    theme.normalColours = read.Colours(colours, "normal");
    theme.wildColours = read.Colours(colours, "wild");
    theme.scatterColours = read.Colours(colours, "scatter");
    theme.bonusColours = read.Colours(colours, "bonus");
    const Json& skin = read.Member(root, "skin");
    theme.left = read.Gradient(read.Member(skin, "left"), "left");
    theme.right = read.Gradient(read.Member(skin, "right"), "right");
    theme.mid = read.Gradient(read.Member(skin, "mid"), "mid");
    theme.freeSpin = read.Gradient(read.Member(skin, "freeSpin"), "freeSpin");
    if (const Json& foreground = read.Member(skin, "foreground"); !foreground.is_null())
        theme.foreground = read.Gradient(foreground, "foreground");
    ReadSound(read, root, theme);
    return theme;
}

}  // namespace

data::Result<ThemeDescription> ThemeDescription::Read(const std::filesystem::path& themeFolder) {
    const auto file = themeFolder / "theme.json";
    auto text = storage::ReadTextFile(file);
    if (!text.ok()) return data::Result<ThemeDescription>::Fail(file.string() + ": " + text.error());
    auto json = data::ParseJson(text.value(), data::JsonFractions::AsDouble);
    if (!json.ok()) return data::Result<ThemeDescription>::Fail(file.string() + ": " + json.error());
    DescriptionReader read;
    ThemeDescription theme = Describe(read, json.value(), themeFolder.filename().string());
    if (!read.problem().empty()) return data::Result<ThemeDescription>::Fail(file.string() + ": " + read.problem());
    return data::Result<ThemeDescription>::Ok(std::move(theme));
}

}  // namespace quill::tools
