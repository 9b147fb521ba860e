#pragma once

#include <filesystem>

#include "platform/engine/asset.h"

// A setting kept as a JSON file of its own in the persistent data folder, named after the
// setting's class; it can live outside any scene.
class SaveLoadSetting : public quill::engine::Asset {
public:
    using Asset::Asset;

    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
    // The read-only file shipped with the application that stands in until the player has one.
    virtual std::filesystem::path DefaultPath() const = 0;
    // The persistent data folder, the class's full type name, then ".txt".
    virtual std::filesystem::path JsonPath() const;
};
