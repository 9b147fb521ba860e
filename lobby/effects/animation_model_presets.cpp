#include "lobby/effects/animation_model_presets.h"

#include <filesystem>
#include <functional>
#include <map>

#include "lobby/effects/animation_model_data_graphic.h"
#include "lobby/effects/animation_model_data_move.h"
#include "lobby/effects/animation_model_data_rotate.h"
#include "lobby/effects/animation_model_data_scale.h"
#include "lobby/effects/animation_model_preset_reader.h"
#include "platform/data/json.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/files.h"

namespace Quillamor::UIs {
namespace {

template <class Preset>
std::shared_ptr<AnimationModelData> Make(std::string name) {
    return std::make_shared<Preset>(std::move(name));
}

using Maker = std::shared_ptr<AnimationModelData> (*)(std::string);

const std::map<std::string, Maker, std::less<>>& Makers() {
    static const std::map<std::string, Maker, std::less<>> makers = {
        {"AnimationModelData_Rotate", &Make<AnimationModelData_Rotate>}, {"AnimationModelData_Scale", &Make<AnimationModelData_Scale>},
        {"AnimationModelData_Color", &Make<AnimationModelData_Color>},   {"AnimationModelData_Fade", &Make<AnimationModelData_Fade>},
        {"AnimationModelData_Move", &Make<AnimationModelData_Move>},
    };
    return makers;
}

}  // namespace

std::shared_ptr<AnimationModelData> ReadAnimationModelPreset(std::string name, std::string_view text, std::string& problem) {
    auto parsed = quill::data::ParseJson(text, quill::data::JsonFractions::AsDouble);
    if (!parsed.ok()) {
        problem = parsed.error();
        return nullptr;
    }
    const quill::data::Json& record = parsed.value();
    auto kind = record.is_object() ? record.find("class") : record.end();
    if (kind == record.end() || !kind->is_string()) {
        problem = "no \"class\" names the preset's kind";
        return nullptr;
    }
    auto maker = Makers().find(kind->get_ref<const std::string&>());
    if (maker == Makers().end()) {
        problem = "\"" + kind->get<std::string>() + "\" is no preset class";
        return nullptr;
    }
    std::shared_ptr<AnimationModelData> preset = maker->second(std::move(name));
    AnimationModelPresetReader reader(record);
    preset->Read(reader);
    problem = reader.problems();
    return preset;
}

int LoadAnimationModelPresets(quill::engine::World& world) {
    const std::filesystem::path folder = quill::storage::DataFolders::Application() / "presets";
    std::error_code error;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        auto text = quill::storage::ReadTextFile(entry.path());
        std::string problem = text.ok() ? "" : text.error();
        auto preset = text.ok() ? ReadAnimationModelPreset(name, text.value(), problem) : nullptr;
        if (!problem.empty()) quill::engine::Console::Error("Preset '" + name + "' in " + entry.path().string() + ": " + problem);
        if (preset == nullptr) continue;
        world.assets().Add(preset);
        ++count;
    }
    if (error) quill::engine::Console::Error("Presets: " + folder.string() + ": " + error.message());
    return count;
}

}  // namespace Quillamor::UIs
