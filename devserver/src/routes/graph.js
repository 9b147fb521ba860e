'use strict';
// A stand-in for the Facebook Graph API: the user behind an access token, their friends, a
// user's picture (a redirect to the image, or with redirect=false its address as JSON, as the
// Graph answers), and the token check a game
// server makes. Replies and errors have the Graph's own shape, not the game
// server's envelope.

const { jsonReply } = require('../envelope');

// The check a game server makes of a Facebook access token, as debug_token answers it: the user
// the token belongs to, or null.
function tokenOwner(state, token) {
  return state.facebookUserForToken(token);
}

function oauthError(message) {
  return jsonReply(400, { error: { message, type: 'OAuthException', code: 190 } });
}

// The access token of a request: the Authorization header ("Bearer <token>" or "OAuth <token>"),
// else the access_token query field, as the Graph takes either.
function accessToken(ex) {
  const match = /^\s*(?:Bearer|OAuth)\s+(\S+)\s*$/i.exec(ex.headers.authorization ?? '');
  return match ? match[1] : ex.query.get('access_token');
}

// The friends who play the game (a player has their Facebook id), as the Graph lists only the
// friends who use the same app.
function friendList(user, state) {
  const friends = (user.friends ?? []).map((id) => state.facebookUser(id)).filter((f) => f && Boolean(state.loginFacebook(f)));
  return { data: friends.map((f) => ({ id: f.id, name: f.name })), summary: { total_count: friends.length } };
}

// The fields asked for; the Graph always answers with the user's id as well.
function pickFields(user, fieldList, state) {
  const wanted = ['id', ...(fieldList || 'name').split(',').map((f) => f.trim()).filter(Boolean)];
  const all = {
    id: user.id,
    name: user.name,
    email: user.email,
    picture: { data: { url: user.picture ?? '' } },
    friends: friendList(user, state),
  };
  const out = {};
  for (const field of wanted) if (field in all) out[field] = all[field];
  return out;
}

function graphRoutes(router, state) {
  const withUser = (handler) => (ex) => {
    const user = state.facebookUserForToken(accessToken(ex));
    return user ? handler(user, ex) : oauthError('Invalid OAuth access token.');
  };

  router.add('GET', '/graph/me', withUser((user, ex) => jsonReply(200, pickFields(user, ex.query.get('fields'), state))));

  router.add('GET', '/graph/me/friends', withUser((user) => jsonReply(200, friendList(user, state))));

  router.add('GET', '/graph/:id/picture', (ex) => {
    const user = state.facebookUser(ex.params.id);
    if (!user?.picture) return jsonReply(404, { error: { message: 'Unsupported get request.', type: 'GraphMethodException', code: 100 } });
    if (ex.query.get('redirect') === 'false') return jsonReply(200, { data: { url: user.picture, is_silhouette: false } });
    return { status: 302, headers: { location: user.picture }, body: '' };
  });

  router.add('GET', '/graph/debug_token', (ex) => {
    if (!ex.query.get('access_token')) return oauthError('An access token is required to request this resource.');
    const user = tokenOwner(state, ex.query.get('input_token'));
    if (!user) {
      return jsonReply(200, { data: { is_valid: false, error: { code: 190, message: 'Invalid OAuth access token.' } } });
    }
    return jsonReply(200, {
      data: { app_id: state.facebookAppId, type: 'USER', is_valid: true, user_id: user.id, scopes: ['public_profile', 'email'] },
    });
  });
}

module.exports = graphRoutes;
module.exports.tokenOwner = tokenOwner;
