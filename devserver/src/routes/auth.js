'use strict';
// Registration and login by device identity and by Facebook access token.

const { ok, fail, codes } = require('../envelope');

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

function facebookRoutes(router, state) {
  const withFacebookUser = (handler) => (ex) => {
    const fbUser = state.facebookUserForToken(ex.query.get('fbAccessToken'));
    return fbUser ? handler(fbUser) : fail(codes.unknownIdentity, 'Invalid Facebook access token');
  };

  router.rest('POST', 'slot/auth/player/register/facebook/', withFacebookUser((fbUser) =>
    state.registerFacebook(fbUser) ? ok() : fail(codes.alreadyRegistered, 'Player already registered')));

  router.rest('POST', 'slot/auth/player/facebook/', withFacebookUser((fbUser) => {
    const player = state.loginFacebook(fbUser);
    return player ? ok(state.openSession(player)) : fail(codes.loginFailed, 'Login failed');
  }));
}

module.exports = function authRoutes(router, state) {
  deviceRoutes(router, state);
  facebookRoutes(router, state);
};
