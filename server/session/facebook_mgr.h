#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/framework/singleton.h"
#include "core/ties/facebook_user_source.h"
#include "platform/data/json.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "server/session/facebook_mgr_get_fb_fd_list.h"
#include "server/session/facebook_mgr_get_fb_user_info_handler.h"
#include "server/session/facebook_mgr_inviting_handler.h"
#include "server/session/facebook_mgr_login_handler.h"
#include "server/session/facebook_mgr_sharing_handler.h"
#include "server/ties/facebook_login_record_source.h"
#include "server/ties/identity_sources.h"
#include "server/ties/sign_out_ties.h"

namespace Quillamor::Mgrs {

// The Facebook side of the session: starts the SDK on its first frame, keeps the signed-in
// Facebook user and hands the sign-in, the user request and the friend list to its handlers.
// While the SDK shows its own screens the game's time scale is 0, so everything on game time
// pauses.
class FacebookMgr : public Quillamor::Frameworks::Singleton<FacebookMgr>,
                    public IFacebookUserSource,
                    public Quillamor::API::IFacebookLoginRecordSource,
                    public Quillamor::API::IFacebookLoginDataSource,
                    public Quillamor::API::IFacebookLogOut {
    QUILL_COMPONENT(FacebookMgr)
public:
    struct FBUserInfo_FriendInfo {
        struct Summary {
            std::string total_count;
        };
        std::vector<std::string> data;  // each friend entry as its JSON text
        Summary summary;
    };

    // The signed-in Facebook user. `accessToken` is a credential and never logged.
    struct FBUserInfo {
        std::string id;
        std::string name;
        FBUserInfo_FriendInfo friends;
        std::string email;
        std::string accessToken;
        std::string profilePicUrl;
    };

    quill::engine::Ref<FacebookMgr_LoginHandler> _fbLoginHandler;
    quill::engine::Ref<FacebookMgr_GetFBUserInfoHandler> _getFBUserInfoHandler;
    quill::engine::Ref<FacebookMgr_GetFBFdList> _getFBFdListHandler;
    quill::engine::Ref<FacebookMgr_InvitingHandler> _getFBInviteHandler;
    quill::engine::Ref<FacebookMgr_SharingHandler> _fbSharingHandler;
    std::optional<FBUserInfo> _fbLoginData;  // nothing until the first user request succeeds

    // Starts initialising the SDK unless it is initialised or on its way.
    void EnsureInitialised();
    // Whether an initialisation has ended without initialising the SDK (and none runs now).
    bool InitialisationFailed() const { return _initFailed && !_initialising; }

    // The signed-in user's id: the SDK's current token's, else the stored user's; digits or empty.
    std::string FacebookUserId() const override;
    quill::data::OrderedJson FacebookLoginRecord() const override;
    std::string FacebookAccessToken() const override;
    std::string FacebookUserName() const override;
    void LogOutFacebook() override;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnInitComplete();
    void OnHideUnity(bool isGameShown);

    bool _initialising = false;
    bool _initFailed = false;
};

}  // namespace Quillamor::Mgrs
