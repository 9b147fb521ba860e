#pragma once

#include <string>
#include <string_view>

#include "platform/data/json.h"
#include "platform/engine/math_types.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_state.h"

// Reads the values of one preset file: a member that is missing keeps the preset's default, one of
// the wrong kind keeps it too and is noted as a problem.
class AnimationModelPresetReader {
public:
    explicit AnimationModelPresetReader(const quill::data::Json& record) : _record(record) {}

    void Bool(std::string_view name, bool& value);
    void Float(std::string_view name, float& value);
    void Vector(std::string_view name, quill::engine::Vec3& value);
    void Colour(std::string_view name, quill::engine::Color& value);
    // An ease by its name ("OutCirc").
    void Ease(std::string_view name, quill::tween::Ease& value);
    // "Restart", "Yoyo" or "Incremental".
    void Loop(std::string_view name, quill::tween::LoopType& value);

    // The problems noted, one line each; empty when everything fitted.
    const std::string& problems() const { return _problems; }

private:
    const quill::data::Json* Member(std::string_view name) const;
    // Reads `count` numbers of an array member into `out`; false (noted) when it is no such array.
    bool Numbers(std::string_view name, float* out, size_t count);
    void Note(std::string_view name, std::string_view expected);

    const quill::data::Json& _record;
    std::string _problems;
};
