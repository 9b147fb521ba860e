'use strict';
// The signed-in player's own state: the player record, profile, gifts, daily gift, inbox,
// missions, message notices, running boosters (start and cancel) and the piggy bank.

const { ok, fail, codes, jsonReply } = require('../envelope');
const { authenticated } = require('./session');
const money = require('../money');

// The booster code of a {"item": code} body, or null when the body is not such an object.
function boosterCode(exchange) {
  const body = exchange.json();
  return body !== null && typeof body === 'object' && typeof body.item === 'string' ? body.item : null;
}

function boosterRoutes(router, state) {
  const records = state.playerRecords;
  router.rest('GET', 'slot/api/player/usedasset/', authenticated(state, (ex) => ok(records.usedAssets(ex.player))));
  router.rest('POST', 'slot/api/player/asset/used/', authenticated(state, (ex) => {
    const code = boosterCode(ex);
    if (code === null) return fail(codes.badRequest, 'item is required');
    const started = records.startBooster(ex.player, code);
    return started.refused ? fail(codes.badRequest, started.refused) : ok({ sysdate: started.sysdate, success: 'true', usedAsset: started.usedAsset });
  }));
  router.rest('PUT', 'slot/api/player/asset/cancel/', authenticated(state, (ex) => {
    const code = boosterCode(ex);
    if (code === null) return fail(codes.badRequest, 'item is required');
    return records.cancelBooster(ex.player, code) ? ok() : fail(codes.notFound, `no running item "${code}"`);
  }));
}

// Tests set a booster type's length, POST /_control/boosters/length {"assetTypeCode", "seconds"},
// what a player holds, POST /_control/player/holding {"playerId", "typeCode", "amount"}, and stop a
// player's boosters, POST /_control/player/boosters/clear {"playerId"}.
function boosterControl(state) {
  const records = state.playerRecords;
  const answer = (done) => (done ? jsonReply(200, { ok: true }) : jsonReply(400, { error: 'bad control body' }));
  return (method, operation, body) => {
    if (method !== 'POST') return null;
    if (operation === 'boosters/length') return answer(records.setBoosterLength(body?.assetTypeCode, body?.seconds));
    if (operation !== 'player/holding' && operation !== 'player/boosters/clear') return null;
    const player = state.players.get(String(body?.playerId));
    if (!player) return jsonReply(404, { error: 'no such player' });
    if (operation === 'player/holding') return answer(records.setHolding(player, body?.typeCode, body?.amount));
    records.clearBoosters(player);
    return answer(true);
  };
}

// Tests change a player's state between refreshes: POST /_control/player/state
// {"playerId", "freeWheels"?, "freeWheelSortKey"?, "unreadMessages"?, "claimableMissions"?, "piggyBankAmt"?, "chips"?,
// "timerGiftRemainingSec"?, "timerGiftTotalSec"? (null: left out of the gift)}.
function playerStateControl(state) {
  return (method, operation, body) => {
    if (method !== 'POST' || operation !== 'player/state') return null;
    const player = typeof body?.playerId === 'string' ? state.players.get(body.playerId) : undefined;
    if (!player) return jsonReply(404, { error: 'no such player' });
    const error = state.playerRecords.changeState(player, body);
    return error ? jsonReply(400, { error }) : jsonReply(200, { ok: true });
  };
}

// Tests set a player's coins: POST /_control/player/chips {"playerId": "1001", "chips": "50000"}
// makes them the gift chips, with no paid chips beside them.
function chipsControl(state) {
  return (method, operation, body) => {
    if (method !== 'POST' || operation !== 'player/chips') return null;
    const player = typeof body?.playerId === 'string' ? state.players.get(body.playerId) : undefined;
    const chips = typeof body?.chips === 'string' ? money.parse(body.chips) : null;
    if (!player || chips === null || chips < 0n) return jsonReply(400, { error: 'playerId must name a player and chips a non-negative amount' });
    player.chips = money.format(chips);
    state.playerRecords.of(player).paidChips = '0';
    return jsonReply(200, { ok: true });
  };
}

// Tests set a player's spin-progress bar: POST /_control/player/spin-progress
// {"playerId": "1001", "spinProgress": 95} (a number from 0 to 100, or its text).
function spinProgressControl(state) {
  return (method, operation, body) => {
    if (method !== 'POST' || operation !== 'player/spin-progress') return null;
    const player = typeof body?.playerId === 'string' ? state.players.get(body.playerId) : undefined;
    if (!player) return jsonReply(404, { error: 'no such player' });
    const error = state.playerRecords.setSpinProgress(player, body?.spinProgress);
    return error ? jsonReply(400, { error }) : jsonReply(200, { ok: true });
  };
}

module.exports = function playerRoutes(router, state, ctx) {
  ctx.controls.push(playerStateControl(state), chipsControl(state), boosterControl(state), spinProgressControl(state));
  const records = state.playerRecords;
  const get = (subPath, answer) => router.rest('GET', subPath, authenticated(state, (ex) => ok(answer(ex.player, ex))));
  get('slot/api/player/', (player) => records.info(player));
  get('slot/api/player/profile/', (player) => records.profile(player));
  get('slot/api/player/gifts/', (player) => records.gifts(player));
  get('slot/api/player/dailygift/notice/', (player) => records.dailyGift(player));
  get('slot/api/player/inbox/', (player) => records.inbox(player));
  get('slot/api/player/mission/', (player) => records.missions(player));
  get('slot/api/player/message/notice/', (player) => records.notices(player));
  get('slot/api/game/android/piggy_bank/', (player) => records.piggyBank(player));
  boosterRoutes(router, state);
};
