'use strict';
// The casinos with their rooms, each casino's pay table, the theme jackpots, and the reel strips
// the development requests ask for.

const { ok, fail, codes } = require('../envelope');
const { authenticated } = require('./session');

// The members the game reads, in its order; the seed's own members (the jackpot amount, the
// bundle name) stay on the server.
const casinoMembers = ['minChipAmount', 'casinoVer', 'casinoName', 'minLevelNumber', 'rooms', 'casinoId', 'casinoType', 'casinoMaxBetPayLine'];
const roomMembers = ['tournament', 'minChipAmount', 'minBetAmount', 'betPayLineAmount', 'maxLevelNumber', 'maxBetAmount', 'roomId',
  'maxLevelExp', 'minLevelExp', 'jackpot', 'betPayLine', 'minLevelNumber'];

function pick(object, members) {
  return Object.fromEntries(members.filter((m) => m in object).map((m) => [m, object[m]]));
}

function casinoReply(casino) {
  return { ...pick(casino, casinoMembers), rooms: (casino.rooms ?? []).map((room) => pick(room, roomMembers)) };
}

const noCasino = () => fail(codes.notFound, 'no such casino');

module.exports = function casinoRoutes(router, state) {
  const casino = (id) => state.casinos.find((c) => c.casinoId === id);
  const reels = state.catalogue.reels ?? {};

  router.rest('GET', 'slot/api/casino/all/', authenticated(state, () => ok({ casinos: state.casinos.map(casinoReply) })));

  router.rest('GET', 'slot/api/casino/:casinoId/icons/', authenticated(state, ({ params }) => {
    const icons = state.catalogue.icons?.[params.casinoId];
    return icons ? ok(icons) : noCasino();
  }));

  router.rest('GET', 'slot/api/casino/:casinoId/', authenticated(state, ({ params }) => {
    const found = casino(params.casinoId);
    if (!found) return noCasino();
    const { minChipAmount, casinoVer, casinoName, minLevelNumber } = found;
    return ok({ ...reels, minChipAmount, casinoVer, casinoName, minLevelNumber, success: 'true',
      casinoAssetBundlePath: `${state.catalogue.assetBundles?.urlPath ?? ''}${found.assetBundleName ?? ''}`, casinoId: found.casinoId });
  }));

  router.rest('GET', 'slot/api/rooms/:roomId/game/', authenticated(state, ({ params }) => {
    const known = state.casinos.some((c) => (c.rooms ?? []).some((r) => r.roomId === params.roomId));
    return known ? ok(reels) : fail(codes.notFound, 'no such room');
  }));

  router.rest('GET', 'slot/api/themejackpot/all/', authenticated(state, () => ok({ themeJackpotList: state.themeJackpots() })));
};
