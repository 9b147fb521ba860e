#pragma once

#include "server/api/api_mgr.h"

// The request templates of the login and its loading steps, the account binds and the message
// notices, each in its slot of the API manager.
void BuildRequestTemplates(Quillamor::Mgrs::APIMgr& api);
