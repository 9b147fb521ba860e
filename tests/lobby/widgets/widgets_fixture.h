#pragma once

#include <memory>
#include <string>

#include "lobby/widgets/ui_element_url_image.h"
#include "platform/sdk/local_sdk.h"
#include "platform/ui/picture_loader.h"
#include "platform/ui/rect_transform.h"
#include "server/session/identity_sdks.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::Widgets::Testing {

// The stand-in's own profile pictures (blue PNG 4 x 4, red JPEG 8 x 8) and their Facebook users.
inline const std::string kPngPath = "/graph/pictures/blue_square.png";
inline const std::string kJpegPath = "/graph/pictures/red_square.jpg";
inline const std::string kNoPicturePath = "/graph/pictures/not_a_picture.png";
inline const std::string kMissingPath = "/graph/pictures/missing.png";
inline const std::string kBlueId = "90000011";
inline const std::string kRedId = "90000012";
inline const std::string kNoPictureId = "90000013";
inline const std::string kHttpPictureId = "90000014";
constexpr uint32_t kBlue = 0xFF2080C0;

// The request scene talking to the stand-in server, with the Facebook stand-in whose Graph is the
// stand-in's, so widgets fetch real pictures over HTTPS.
class WidgetsTest : public Quillamor::API::Testing::APITest {
protected:
    std::unique_ptr<quill::sdk::LocalSdk> sdk;

    void SetUp() override {
        APITest::SetUp();
        quill::sdk::LocalSdkSettings settings;
        settings.facebook.graphBaseUrl = server.BaseUrl() + "/graph";
        settings.facebook.caFile = quill::test::StandInServer::CaFile();
        sdk = std::make_unique<quill::sdk::LocalSdk>(world, std::move(settings));
        IdentitySdks::Of(world).Use(&sdk->facebook());
        bool initialised = false;
        sdk->facebook().Init([&initialised] { initialised = true; }, [](bool) {});
        ASSERT_TRUE(StepUntil([&] { return initialised; })) << log.Text();
    }
    void TearDown() override { IdentitySdks::Of(world).Clear(); }

    std::string At(const std::string& path) const { return server.BaseUrl() + path; }
    quill::ui::PictureLoader& loader() { return quill::ui::PictureLoader::Of(world); }

    UIElement_URLImage* MakeUrlImage(const char* name = "Banner") {
        quill::engine::GameObject* object = world.CreateObject(name);
        object->AddComponent<quill::ui::RectTransform>();
        object->AddComponent<quill::ui::Image>();
        return object->AddComponent<UIElement_URLImage>();
    }
};

}  // namespace Quillamor::Widgets::Testing
