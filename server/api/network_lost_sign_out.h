#pragma once

namespace Quillamor::API {

// Cancel's sign-out: the saved login mode becomes Unknown, Facebook logs out, and the task
// manager gets the queue "On Click FB logout Btn" that goes back to the main view. The last two
// steps go through the sign-out ties (`server/ties/sign_out_ties.h`).
void SignOutAfterNetworkLost();

}  // namespace Quillamor::API
