#include "server/session/session_objects.h"

#include "platform/engine/game_object.h"
#include "server/session/apple_login_mgr.h"
#include "server/session/device_identity.h"
#include "server/session/facebook_mgr.h"

namespace Quillamor::Mgrs {

void BuildSessionMgrs(quill::engine::World& world) {
    quill::engine::GameObject* facebook = world.CreateObject("FacebookMgr");
    auto* mgr = facebook->AddComponent<FacebookMgr>();
    mgr->_fbLoginHandler = world.CreateObject("FBLoginHandler", facebook)->AddComponent<FacebookMgr_LoginHandler>();
    mgr->_getFBUserInfoHandler = world.CreateObject("GetFBUserInfoHandler", facebook)->AddComponent<FacebookMgr_GetFBUserInfoHandler>();
    mgr->_getFBFdListHandler = world.CreateObject("GetFBFdListHandler", facebook)->AddComponent<FacebookMgr_GetFBFdList>();
    mgr->_getFBInviteHandler = world.CreateObject("FBInviteHandler", facebook)->AddComponent<FacebookMgr_InvitingHandler>();
    mgr->_fbSharingHandler = world.CreateObject("FBSharingHandler", facebook)->AddComponent<FacebookMgr_SharingHandler>();
    world.CreateObject("AppleLoginMgr")->AddComponent<AppleLoginMgr>();
    world.CreateObject("DeviceIdentity")->AddComponent<DeviceIdentity>();
}

}  // namespace Quillamor::Mgrs
