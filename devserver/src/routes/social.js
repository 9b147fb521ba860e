'use strict';
// Rewards and friends: redeeming gifts, the spin-progress wheel, rankings, friends' profiles,
// Facebook invitations and gifts to friends (favourite games are account updates: account.js).

const { ok, fail, codes } = require('../envelope');
const { authenticated } = require('./session');


function inviteList(exchange) {
  const list = exchange.json()?.fbIdList;
  return Array.isArray(list) && list.every((id) => typeof id === 'string') ? list : null;
}

module.exports = function socialRoutes(router, state) {
  const route = (method, subPath, handler) => router.rest(method, subPath, authenticated(state, handler));
  // The body repeats the gift id of the path.
  route('PUT', 'slot/api/player/gift/:giftId/redeem/', (ex) => {
    if (ex.body !== ex.params.giftId) return fail(codes.badRequest, 'the body must be the gift id');
    const reply = state.redeems.redeem(ex.player, ex.params.giftId);
    return reply ? ok(reply) : fail(codes.notFound, `no gift "${ex.params.giftId}" to redeem`);
  });
  route('GET', 'slot/api/player/gift/spinroulette/:roomId/', (ex) => {
    const wheel = state.redeems.awardProgressWheel(ex.player, ex.params.roomId);
    return wheel ? ok(wheel) : fail(codes.badRequest, 'the spin-progress bar is not full');
  });
  route('POST', 'slot/api/player/rank/', (ex) => ok(state.friends.ranking(ex.player)));
  route('GET', 'slot/api/player/friends/:fbId/profile/', (ex) => {
    const profile = state.friends.profile(ex.player, ex.params.fbId);
    return profile ? ok(profile) : fail(codes.notFound, `no player "${ex.params.fbId}"`);
  });
  route('POST', 'slot/api/player/friends/invite/', (ex) => {
    const list = inviteList(ex);
    return list ? ok({ invitedCount: state.friends.invite(ex.player, list) }) : fail(codes.badRequest, 'fbIdList must be a list of ids');
  });
  route('POST', 'slot/api/player/friend/:fbId/gift/', (ex) => {
    const outcome = state.friends.sendGift(ex.player, ex.params.fbId);
    if (outcome === 'unknown') return fail(codes.notFound, `no player "${ex.params.fbId}"`);
    return outcome === 'again' ? fail(codes.badRequest, 'gift already sent') : ok();
  });
  // The product-item post carries no session and changes nothing.
  router.rest('POST', 'slot/api/player/update/', () => ok());
};
