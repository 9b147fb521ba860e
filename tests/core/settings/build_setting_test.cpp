#include <gtest/gtest.h>

#include "core/framework/provided.h"
#include "core/settings/build_setting.h"
#include "core/ties/server_mode_source.h"
#include "platform/engine/application.h"
#include "platform/engine/world.h"

using Quillamor::Mgrs::IServerModeSource;
using Quillamor::Mgrs::ServerMode;

namespace {

// Stands in for the server-mode manager.
class ServerModeDouble : public quill::engine::Component, public IServerModeSource {
    QUILL_COMPONENT(ServerModeDouble)
public:
    ServerMode mode = ServerMode::DEV;
    ServerMode currentServerMode() const override { return mode; }

protected:
    // Makes the double the source that the label asks for its mode; the second test leaves it out.
    void Awake() override { Quillamor::Frameworks::Provide<IServerModeSource>(this); }
};

}  // namespace

TEST(BuildSetting, LabelIsTheVersionWithTheServerModeOnTheFirstFrame) {
    const std::string version(quill::engine::ApplicationVersion());
    const struct {
        bool isDevMode;
        ServerMode mode;
        std::string suffix;
    } cases[] = {
        {true, ServerMode::DEV, " (DEV)"},    {true, ServerMode::AWSUAT, " (AWSUAT)"}, {true, ServerMode::UAT, " (UAT)"},
        {false, ServerMode::DEV, "D"},        {false, ServerMode::AWSUAT, "U"},        {false, ServerMode::AWSPROD, "P"},
        {false, ServerMode::OWNPROD, "OP"},   {false, ServerMode::UAT, ""},
    };
    for (const auto& c : cases) {
        // A new world for each case: CurVersion() must read empty again although the previous case
        // filled it.
        quill::engine::World world;
        // The mode is set before the first frame, when it is read.
        world.CreateObject("ServerModeMgr")->AddComponent<ServerModeDouble>()->mode = c.mode;
        quill::engine::GameObject* object = world.CreateObject("Version");
        auto* label = object->AddComponent<quill::ui::Text>();
        auto* build = object->AddComponent<BuildSetting>();
        build->isDevMode = c.isDevMode;
        build->text_version = label;
        EXPECT_EQ(BuildSetting::CurVersion(), "") << "not before its first frame";

        world.Step(0.016f);
        EXPECT_EQ(BuildSetting::CurVersion(), version + c.suffix) << c.suffix;
        EXPECT_EQ(label->text, version + c.suffix);
        EXPECT_EQ(build->serverType, c.mode);
    }
}

TEST(BuildSetting, WithoutAServerModeManagerTheModeIsDevelopment) {
    quill::engine::World world;
    // No text component is assigned either, so this also shows that the version is worked out
    // without a label to write to.
    world.CreateObject("Version")->AddComponent<BuildSetting>()->isDevMode = false;
    world.Step(0.016f);
    EXPECT_EQ(BuildSetting::CurVersion(), std::string(quill::engine::ApplicationVersion()) + "D");
}
