#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lobby/effects/animation_model_data.h"

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// A preset from the text of its file: {"class": "AnimationModelData_Rotate", "duration": 1, ...},
// the class one of Rotate, Scale, Color, Fade and Move, the other members the preset's fields by
// their names. Null with the reason in `problem` when the text does not fit; a member of the
// wrong kind keeps its default and is named in `problem` beside a preset that is still made.
std::shared_ptr<AnimationModelData> ReadAnimationModelPreset(std::string name, std::string_view text, std::string& problem);

// Registers every preset of the content folder's `presets/` (one `<name>.json` each, the file's
// name without ".json" the asset's) in the world's assets, before templates that name them are
// built. Files that do not fit are left out with an error on the console; the count registered.
int LoadAnimationModelPresets(quill::engine::World& world);

}  // namespace Quillamor::UIs
