#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/data/result.h"

namespace quill::storage {

// A key-value store of integers, floats and texts kept in one file: the game's player
// preferences. Changes live in memory until Save(). A read asks for one type: a key
// that holds another type reads as missing, and the caller says what missing gives.
// Main thread only.
class Preferences {
public:
    // Loads `file` when it exists. A file that is not a JSON object is logged, moved
    // aside (MoveAside: nothing is lost, no earlier copy replaced) and the store starts empty; an
    // entry without the store's form is logged and left out.
    explicit Preferences(std::filesystem::path file);

    // "preferences.json" in the persistent data folder.
    static std::filesystem::path DefaultFile();

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);  // refuses NaN and infinities with a log line
    void SetString(std::string_view key, std::string value);

    int32_t GetInt(std::string_view key, int32_t missing) const;
    float GetFloat(std::string_view key, float missing) const;
    std::string GetString(std::string_view key, std::string_view missing) const;

    // Writes the store atomically, creating the folder when needed.
    data::Status Save() const;

    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<int32_t, float, std::string>;
    void Load();
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Get(std::string_view key) const;

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace quill::storage
