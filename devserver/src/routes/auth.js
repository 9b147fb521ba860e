'use strict';
// Registration and login by device identity, by Facebook access token (checked as a game server
// checks it with the Graph) and by Apple identity token. The tokens travel in the query string,
// as the game sends them; the server's log names the path only.

const { ok, fail, codes } = require('../envelope');
const { tokenOwner } = require('./graph');

const DEFAULT_NICKNAME = 'Default Player';

function deviceRoutes(router, state) {
  router.rest('POST', 'slot/auth/player/register/device/', (ex) => {
    const form = ex.form();
    const username = form.get('username');
    if (!username || !form.get('password')) return fail(codes.badRequest, 'username and password are required');
    const player = state.registerDevice(username, form.get('password'), form.get('nickname') ?? '', form.get('playerimage') ?? '');
    return player ? ok() : fail(codes.alreadyRegistered, 'Player already registered');
  });

  router.rest('POST', 'slot/auth/player/device/', (ex) => {
    const form = ex.form();
    const player = state.loginDevice(form.get('username') ?? '', form.get('password') ?? '');
    return player ? ok(state.openSession(player)) : fail(codes.loginFailed, 'Login failed');
  });
}

// A login reply for the identity's player, or the failure of an unknown one.
function sessionFor(state, player) {
  return player ? ok(state.openSession(player)) : fail(codes.loginFailed, 'Login failed');
}

function facebookRoutes(router, state) {
  const withFacebookUser = (handler) => (ex) => {
    const fbUser = tokenOwner(state, ex.query.get('fbAccessToken'));
    return fbUser ? handler(fbUser) : fail(codes.unknownIdentity, 'Invalid Facebook access token');
  };

  router.rest('POST', 'slot/auth/player/register/facebook/', withFacebookUser((fbUser) =>
    state.registerFacebook(fbUser) ? ok() : fail(codes.alreadyRegistered, 'Player already registered')));

  router.rest('POST', 'slot/auth/player/facebook/', withFacebookUser((fbUser) => sessionFor(state, state.loginFacebook(fbUser))));
}

function appleRoutes(router, state) {
  const withAppleUser = (handler) => (ex) => {
    const appleUser = state.appleUserForToken(ex.query.get('identityToken'));
    return appleUser ? handler(appleUser, ex) : fail(codes.unknownIdentity, 'Invalid Apple identity token');
  };

  router.rest('POST', 'slot/auth/player/register/ios/', withAppleUser((appleUser, ex) =>
    state.registerApple(appleUser, ex.query.get('nickname') || DEFAULT_NICKNAME)
      ? ok()
      : fail(codes.alreadyRegistered, 'Player already registered')));

  router.rest('POST', 'slot/auth/player/ios/', withAppleUser((appleUser) => sessionFor(state, state.loginApple(appleUser))));
}

module.exports = function authRoutes(router, state) {
  deviceRoutes(router, state);
  facebookRoutes(router, state);
  appleRoutes(router, state);
};
