#include "lobby/effects/animation_model_preset_reader.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 3> kLoopNames = {"Restart", "Yoyo", "Incremental"};

}  // namespace

const quill::data::Json* AnimationModelPresetReader::Member(std::string_view name) const {
    auto it = _record.find(name);
    return it == _record.end() ? nullptr : &*it;
}

void AnimationModelPresetReader::Note(std::string_view name, std::string_view expected) {
    if (!_problems.empty()) _problems += "; ";
    _problems += "\"" + std::string(name) + "\" is not " + std::string(expected);
}

void AnimationModelPresetReader::Bool(std::string_view name, bool& value) {
    const quill::data::Json* member = Member(name);
    if (member == nullptr) return;
    if (!member->is_boolean()) return Note(name, "true or false");
    value = member->get<bool>();
}

void AnimationModelPresetReader::Float(std::string_view name, float& value) {
    const quill::data::Json* member = Member(name);
    if (member == nullptr) return;
    if (!member->is_number()) return Note(name, "a number");
    value = member->get<float>();
}

bool AnimationModelPresetReader::Numbers(std::string_view name, float* out, size_t count) {
    const quill::data::Json* member = Member(name);
    if (member == nullptr) return false;
    bool fits = member->is_array() && member->size() == count;
    for (size_t i = 0; fits && i < count; ++i) fits = (*member)[i].is_number();
    if (!fits) {
        Note(name, "an array of " + std::to_string(count) + " numbers");
        return false;
    }
    for (size_t i = 0; i < count; ++i) out[i] = (*member)[i].get<float>();
    return true;
}

void AnimationModelPresetReader::Vector(std::string_view name, quill::engine::Vec3& value) {
    std::array<float, 3> read{};
    if (Numbers(name, read.data(), read.size())) value = {read[0], read[1], read[2]};
}

void AnimationModelPresetReader::Colour(std::string_view name, quill::engine::Color& value) {
    std::array<float, 4> read{};
    if (Numbers(name, read.data(), read.size())) value = {read[0], read[1], read[2], read[3]};
}

void AnimationModelPresetReader::Ease(std::string_view name, quill::tween::Ease& value) {
    const quill::data::Json* member = Member(name);
    if (member == nullptr) return;
    auto ease = member->is_string() ? quill::tween::ParseEase(member->get_ref<const std::string&>()) : std::nullopt;
    if (!ease) return Note(name, "the name of an ease");
    value = *ease;
}

void AnimationModelPresetReader::Loop(std::string_view name, quill::tween::LoopType& value) {
    const quill::data::Json* member = Member(name);
    if (member == nullptr) return;
    for (size_t i = 0; member->is_string() && i < kLoopNames.size(); ++i)
        if (member->get_ref<const std::string&>() == kLoopNames[i]) {
            value = static_cast<quill::tween::LoopType>(i);
            return;
        }
    Note(name, "Restart, Yoyo or Incremental");
}
