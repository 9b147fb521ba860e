'use strict';
// Changes to the signed-in account, all a PUT of "slot/api/player/update/" told apart by the
// body's members: "fbAccessToken" binds a Facebook account, "identityToken" an Apple ID,
// "addFavourGame" or "delFavourGame" of "1" marks a favourite game, a lone "nickname" renames the
// player. An identity already tied to another player is refused with the code "2101".

const { ok, fail, codes } = require('../envelope');
const { authenticated } = require('./session');
const { tokenOwner } = require('./graph');

const MAX_NICKNAME_LENGTH = 64;
const favourMembers = ['addFavourGame', 'delFavourGame'];

function textMember(body, name) {
  return typeof body[name] === 'string' ? body[name] : undefined;
}

function rename(player, nickname) {
  if (nickname) player.nickname = nickname;
}

function bind(identity, tieTo, nickname, player) {
  if (!identity) return fail(codes.unknownIdentity, 'Invalid identity token');
  if (!tieTo(identity)) return fail(codes.identityLinkedElsewhere, 'This identity is already linked to another player');
  rename(player, nickname);
  return ok();
}

module.exports = function accountRoutes(router, state) {
  router.rest('PUT', 'slot/api/player/update/', authenticated(state, (ex) => {
    const body = ex.json();
    if (body === null || typeof body !== 'object' || Array.isArray(body)) return fail(codes.badRequest, 'the body must be a JSON object');
    const player = ex.player;
    const nickname = textMember(body, 'nickname');
    if (nickname !== undefined && nickname.length > MAX_NICKNAME_LENGTH) return fail(codes.badRequest, 'nickname is too long');
    const fbToken = textMember(body, 'fbAccessToken');
    if (fbToken !== undefined) return bind(tokenOwner(state, fbToken), (u) => state.bindFacebook(player, u), nickname, player);
    const appleToken = textMember(body, 'identityToken');
    if (appleToken !== undefined) return bind(state.appleUserForToken(appleToken), (u) => state.bindApple(player, u), nickname, player);
    if (favourMembers.some((m) => body[m] === '1')) return ok();
    if (nickname === undefined || nickname.trim() === '') return fail(codes.badRequest, 'Nothing to update');
    rename(player, nickname);
    return ok();
  }));
};
