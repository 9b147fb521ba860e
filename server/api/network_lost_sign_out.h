#pragma once

namespace Quillamor::API {

// Cancel's sign-out: the login forgotten (`ForgetTheLogin`), Facebook logs out (through the sign-out
// tie, `server/ties/sign_out_ties.h`), and the task manager gets the queue "On Click FB logout
// Btn" whose one unit goes back to the main view.
void SignOutAfterNetworkLost();

// The sign-outs' first step: the saved login mode becomes Unknown and the session tokens are
// forgotten.
void ForgetTheLogin();

// The sign-outs' last step: the task manager gets the queue "On Click FB logout Btn" whose one unit
// goes back to the main view (a warning and nothing while no task manager runs).
void GoBackToMainView();

}  // namespace Quillamor::API
