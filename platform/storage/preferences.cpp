/*
 * Keeps typed preferences in a map and converts them to and from a JSON file. The constructor
 * calls Load, which passes the file's text through ReadStore and ReadEntry; the setters and
 * deletes then change only the map, and Save turns it back into text and replaces the file.
 * Numbers travel as text beside the name of their type, so an entry comes back with the type it
 * was stored with.
 */
#include "platform/storage/preferences.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/data/json.h"
#include "platform/data/try_parse.h"
#include "platform/engine/console.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/files.h"

namespace quill::storage {
namespace {

using engine::Console;

// The file is one JSON object; each key maps to an object with one member naming its type and
// holding the value as text: {"IsBGMOn":{"int":"1"},"volume":{"float":"0.5"},"name":{"string":"Ann"}}.
constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

std::string FloatText(float value) {
    char buffer[32];
    // The shortest text that reads back as the same float.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    if (!data::TryParse(text, value)) return std::nullopt;
    return value;
}

// One entry of the file, or nothing when it does not have the store's form.
std::optional<std::variant<int32_t, float, std::string>> ReadEntry(const data::Json& entry) {
    // The checks run in this order because begin() may be read only once the entry is known to be
    // an object with a member. A bare 5, {} or {"int":1} stops here.
    if (!entry.is_object() || entry.size() != 1 || !entry.begin()->is_string()) return std::nullopt;
    const std::string& type = entry.begin().key();
    const std::string& text = entry.begin()->get_ref<const std::string&>();
    if (type == kString) return text;
    if (type == kInt) {
        if (auto number = ParseNumber<int32_t>(text)) return *number;
    }
    if (type == kFloat) {
        if (auto number = ParseNumber<float>(text)) return *number;
    }
    // Reached by an unknown type name and by a number that does not parse, such as {"int":"abc"}.
    return std::nullopt;
}

// Fills `values` from the file's text, leaving out with a log line each entry that does not have
// the store's form; returns what keeps the whole file from being read, or nothing.
template <class Values>
std::string ReadStore(const std::filesystem::path& file, const std::string& text, Values& values) {
    auto document = data::ParseJson(text);
    if (!document) return document.error();
    if (!document->is_object()) return "not a JSON object";
    for (auto it = document->begin(); it != document->end(); ++it) {
        auto value = ReadEntry(it.value());
        if (!value) {
            Console::Error("Preferences file " + file.string() + ": entry \"" + it.key() + "\" is not a typed value; left out");
            continue;
        }
        values.emplace(it.key(), std::move(*value));
    }
    return {};
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

std::filesystem::path Preferences::DefaultFile() { return DataFolders::Persistent() / "preferences.json"; }

void Preferences::Load() {
    // A missing file is the normal first start and is not logged.
    if (!FileExists(_file)) return;
    auto text = ReadTextFile(_file);
    // A file that cannot be read is not known to be damaged, so it stays where it is.
    if (!text) {
        Console::Error("Preferences not loaded: " + text.error());
        return;
    }
    const std::string problem = ReadStore(_file, *text, _values);
    if (problem.empty()) return;
    // Moving the file aside also keeps the next Save() from replacing the damaged contents.
    Console::Error("Preferences file " + _file.string() + " is corrupt (" + problem + "); starting empty, " +
                   MoveAsideForLog(_file));
}

data::Status Preferences::Save() const {
    // A bare file name has no parent, and there is no folder to create.
    if (auto folder = _file.parent_path(); !folder.empty()) {
        if (auto made = EnsureFolder(folder); !made) return made;
    }
    // Starting from an object makes an empty store come out as {}, which ReadStore accepts on the
    // next load.
    data::OrderedJson document = data::OrderedJson::object();
    // The map is sorted by key, so the order of the Set calls does not affect the file.
    for (const auto& [key, value] : _values) {
        if (const auto* i = std::get_if<int32_t>(&value)) document[key][kInt] = std::to_string(*i);
        else if (const auto* f = std::get_if<float>(&value)) document[key][kFloat] = FloatText(*f);
        else document[key][kString] = std::get<std::string>(value);
    }
    return WriteFileAtomic(_file, data::WriteJson(document));
}

// The map's std::less<> lets a string_view be looked up without building a std::string.
bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Preferences::DeleteKey(std::string_view key) {
    if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
}

// The file keeps its old entries until Save().
void Preferences::DeleteAll() { _values.clear(); }

// Replaces the type along with the value: after SetInt on a key that held a float, GetFloat gives
// its `missing` value.
void Preferences::Set(std::string_view key, Value value) {
    if (auto it = _values.find(key); it != _values.end()) it->second = std::move(value);
    else _values.emplace(std::string(key), std::move(value));
}

void Preferences::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) {
    // The file could not hold it: a store must read back what it wrote.
    if (!std::isfinite(value)) {
        // An earlier value of the key stays as it was.
        return Console::Error("Preference \"" + std::string(key) + "\" not set: " + FloatText(value) + " is not a finite number");
    }
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

// Null both for an absent key and for one of another type, since get_if does not convert: a stored
// int 1 is not readable as a float. The pointer leads into the map, so it must not outlive the
// entry; the getters copy from it at once.
template <class T>
const T* Preferences::Get(std::string_view key) const {
    const auto it = _values.find(key);
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

int32_t Preferences::GetInt(std::string_view key, int32_t missing) const {
    const auto* value = Get<int32_t>(key);
    return value != nullptr ? *value : missing;
}

float Preferences::GetFloat(std::string_view key, float missing) const {
    const auto* value = Get<float>(key);
    return value != nullptr ? *value : missing;
}

std::string Preferences::GetString(std::string_view key, std::string_view missing) const {
    const auto* value = Get<std::string>(key);
    return value != nullptr ? *value : std::string(missing);
}

}  // namespace quill::storage
