/*
 * Composes the version label once, in `Start`, and hands it out through `CurVersion`. `Start`
 * registers the component as the world's singleton for its type, which is how the static
 * `CurVersion` finds it later.
 */
#include "core/settings/build_setting.h"

#include <typeindex>

#include "core/framework/provided.h"
#include "platform/engine/application.h"
#include "platform/engine/world.h"

namespace {

using Quillamor::Mgrs::ServerMode;

std::string_view ReleaseMark(ServerMode mode) {
    switch (mode) {
        case ServerMode::DEV: return "D";
        case ServerMode::AWSUAT: return "U";
        case ServerMode::AWSPROD: return "P";
        case ServerMode::OWNPROD: return "OP";
        case ServerMode::UAT: return "";
    }
    return "";
}

// Without a server-mode manager the mode is the one an unset manager has.
ServerMode CurrentServerMode() {
    const auto* source = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IServerModeSource>();
    return source != nullptr ? source->currentServerMode() : ServerMode::DEV;
}

}  // namespace

void BuildSetting::Fields(quill::engine::FieldVisitor& v) {
    v("isDevMode", isDevMode);
    v("text_version", text_version);
    v("version_str", version_str);
    v("serverType", serverType);
}

void BuildSetting::Start() {
    world().SetSingleton(typeid(BuildSetting), this);
    // Version and server type are overwritten here, so values set through `Fields` last only until
    // `Start`; `isDevMode` is the one that shapes the label.
    version_str = std::string(quill::engine::ApplicationVersion());
    serverType = CurrentServerMode();
    // With version 1.4.0 on AWSUAT, a development build shows "1.4.0 (AWSUAT)" and any other build
    // "1.4.0U".
    if (isDevMode) {
        version_str += " (" + std::string(Quillamor::Mgrs::ServerModeName(serverType)) + ")";
    } else {
        version_str += ReleaseMark(serverType);
    }
    if (quill::ui::Text* label = text_version.Get()) label->text = version_str;
}

std::string BuildSetting::CurVersion() {
    if (!quill::engine::World::HasCurrent()) return {};
    // The cast relies on `Start` storing a `BuildSetting` under this same type key.
    const auto* registered = static_cast<BuildSetting*>(quill::engine::World::Current().FindSingleton(typeid(BuildSetting)));
    return registered != nullptr ? registered->version_str : std::string();
}
