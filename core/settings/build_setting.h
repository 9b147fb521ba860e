#pragma once

#include <string>

#include "core/ties/server_mode_source.h"
#include "platform/engine/component.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"

// The build label: the application's version with the server mode, built on the first frame,
// shown in `text_version` and kept as the current version. In a development build the mode is
// written out, " (AWSUAT)"; otherwise it is a short mark: "D", "U", "P", "OP", nothing for UAT.
class BuildSetting : public quill::engine::Component {
    QUILL_COMPONENT(BuildSetting)
public:
    bool isDevMode = true;
    quill::engine::Ref<quill::ui::Text> text_version;
    std::string version_str;
    Quillamor::Mgrs::ServerMode serverType = Quillamor::Mgrs::ServerMode::DEV;

    // The label of the registered build setting; empty before its first frame.
    static std::string CurVersion();

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Start() override;
};
