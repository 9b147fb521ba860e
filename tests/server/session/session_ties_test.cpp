#include <string>

#include <gtest/gtest.h>

#include "core/device/game_device.h"
#include "core/framework/provided.h"
#include "core/ties/facebook_user_source.h"
#include "platform/sdk/local_device.h"
#include "server/session/device_identity.h"
#include "server/ties/facebook_friend_list.h"
#include "server/ties/facebook_login_record_source.h"
#include "server/ties/identity_sources.h"
#include "server/ties/sign_out_ties.h"
#include "tests/server/session/session_fixture.h"

namespace Quillamor::Session::Testing {
namespace {

using namespace Quillamor::API;
using Quillamor::Frameworks::Provided;

TEST_F(SessionTest, TheSessionManagersProvideTheTiesThatWaitForThem) {
    EXPECT_EQ(Provided<Quillamor::Mgrs::IFacebookUserSource>(), facebook);
    EXPECT_EQ(Provided<IFacebookLoginRecordSource>(), facebook);
    EXPECT_EQ(Provided<IFacebookLoginDataSource>(), facebook);
    EXPECT_EQ(Provided<IFacebookLogOut>(), facebook);
    EXPECT_EQ(Provided<Quillamor::Mgrs::IFacebookFriendList>(), facebook->_getFBFdListHandler.Get());
    EXPECT_EQ(Provided<IAppleUserSource>(), apple);
    EXPECT_NE(Provided<IDeviceIdentitySource>(), nullptr);
}

TEST_F(SessionTest, TheLoginRecordNamesTheSignedInUserInMemberOrder) {
    EXPECT_TRUE(facebook->FacebookLoginRecord().is_null());
    EXPECT_EQ(facebook->FacebookAccessToken(), "");
    EXPECT_EQ(facebook->FacebookUserName(), "");
    EXPECT_EQ(facebook->FacebookUserId(), "");
    facebook->_fbLoginData = Quillamor::Mgrs::FacebookMgr::FBUserInfo{
        "90000001", "Fiona Seed", {{R"({"id":"90000002"})"}, {"1"}}, "fiona@example.test", "fb-token-fiona", "https://graph.facebook.com/90000001/picture?type=large"};
    EXPECT_EQ(quill::data::WriteJson(facebook->FacebookLoginRecord()),
              R"({"id":"90000001","name":"Fiona Seed","friends":{"data":["{\"id\":\"90000002\"}"],"summary":{"total_count":"1"}},)"
              R"("email":"fiona@example.test","accessToken":"fb-token-fiona","profilePicUrl":"https://graph.facebook.com/90000001/picture?type=large"})");
    EXPECT_EQ(facebook->FacebookAccessToken(), "fb-token-fiona");
    EXPECT_EQ(facebook->FacebookUserName(), "Fiona Seed");
    EXPECT_EQ(facebook->FacebookUserId(), "90000001");
}

TEST_F(SessionTest, TheUserIdComesFromTheCurrentTokenAndOnlyAsDigits) {
    Step(2);
    facebookSdk().SetLoggedIn(quill::sdk::FacebookAccessToken{"90000003", "fb-token-hana", {}});
    EXPECT_EQ(facebook->FacebookUserId(), "90000003");
    facebookSdk().SetLoggedIn(quill::sdk::FacebookAccessToken{"../me", "fb-token-hana", {}});
    EXPECT_EQ(facebook->FacebookUserId(), "");
    facebook->LogOutFacebook();
    EXPECT_FALSE(facebookSdk().IsLoggedIn());
}

TEST_F(SessionTest, TheDeviceIdentityIsTheDeviceServicesIdentifier) {
    const auto* identity = Provided<IDeviceIdentitySource>();
    ASSERT_NE(identity, nullptr);
    EXPECT_EQ(identity->DeviceUniqueIdentifier(), "");  // no device service yet
    quill::sdk::LocalDevice device(persistent.Path());
    GameDevice::Of(world).Use(&device);
    EXPECT_EQ(identity->DeviceUniqueIdentifier(), device.UniqueIdentifier());
    EXPECT_FALSE(device.UniqueIdentifier().empty());
    GameDevice::Of(world).Use(nullptr);
}

}  // namespace
}  // namespace Quillamor::Session::Testing
