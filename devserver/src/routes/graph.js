'use strict';
// A stand-in for the Facebook Graph API: the user behind an access token, their friends, a
// user's picture (a redirect to the image, or with redirect=false its address as JSON, as the
// Graph answers), and the token check a game
// server makes. Replies and errors have the Graph's own shape, not the game
// server's envelope.

const fs = require('node:fs');
const path = require('node:path');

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

// A picture kept as a path is one of the stand-in's own files, on the host the request came to;
// any other is an outside address, answered as it stands.
function pictureAddress(picture, ex) {
  return picture.startsWith('/') ? `https://${ex.headers.host}${picture}` : picture;
}

const pictureTypes = { png: 'image/png', jpg: 'image/jpeg' };

function pictureFile(state, name) {
  const match = /^[a-z0-9_]+\.([a-z]+)$/.exec(name);
  const type = match && pictureTypes[match[1]];
  const file = type && path.join(state.seedDir, 'files', 'graph', name);
  if (!file || !fs.existsSync(file)) return { status: 404, headers: { 'content-type': 'text/plain' }, body: 'no such picture' };
  return { status: 200, headers: { 'content-type': type }, body: fs.readFileSync(file) };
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
    const url = pictureAddress(user.picture, ex);
    if (ex.query.get('redirect') === 'false') return jsonReply(200, { data: { url, is_silhouette: false } });
    return { status: 302, headers: { location: url }, body: '' };
  });

  // The stand-in's own profile pictures: a PNG and a JPEG of one colour each, and a file that is
  // no picture, served as the picture hosts serve them.
  router.add('GET', '/graph/pictures/:name', (ex) => pictureFile(state, ex.params.name));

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
