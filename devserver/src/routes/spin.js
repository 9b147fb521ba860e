'use strict';
// The spin and the bonus mini-game. A spin checks the lines and the bet against the room, takes
// the bet from the player's coins (a free spin takes one of the free spins won instead), lets the
// slot machine decide the reels, and pays the win, the bonus game, a theme jackpot and level-up
// gifts into the coins; the reply says all of it.

const { ok, fail, codes, jsonReply } = require('../envelope');
const { authenticated } = require('./session');
const { slotGames } = require('../slot_games');
const { SlotMachine } = require('../slot_machine');
const money = require('../money');
const { IdempotentReplies } = require('../idempotency');

// The spin's lines, bet per line and free-spin flag, or an error text.
function readBet(body, casino, room, paylineCount) {
  if (body === null || typeof body !== 'object' || Array.isArray(body)) return { error: 'the body must be a JSON object' };
  const { lineNum, betAmount, freeSpin } = body;
  if (![lineNum, betAmount, freeSpin].every((v) => typeof v === 'string')) return { error: 'lineNum, betAmount and freeSpin must be texts' };
  const lines = /^\d+$/.test(lineNum) ? Number(lineNum) : 0;
  const maxLines = Math.min(paylineCount, Number(casino.casinoMaxBetPayLine) || paylineCount);
  if (lines < 1 || lines > maxLines) return { error: `lineNum must be 1 to ${maxLines}` };
  const bet = money.parse(betAmount);
  const minBet = money.parse(room.minBetAmount) ?? 0n;
  const maxBet = money.parse(room.maxBetAmount);
  if (bet === null || bet <= 0n || bet < minBet || (maxBet !== null && bet > maxBet)) return { error: 'betAmount is outside the room\'s bets' };
  if (freeSpin !== 'true' && freeSpin !== 'false') return { error: 'freeSpin must be "true" or "false"' };
  return { lines, bet, free: freeSpin === 'true' };
}

function bonusReply(bonus, effect) {
  return {
    totalReward: money.format(bonus.totalReward),
    level: bonus.level.map(({ totalItem, display, bingo, type }) => ({
      totalItem, bingo, type, display: display.map((d) => ({ ...d, amount: money.format(d.amount) })),
    })),
    gameType: bonus.gameType,
    winEffect: effect,
  };
}

function spin(games, state, ex) {
  const { slots, rooms, play } = games;
  const found = rooms.find(ex.params.roomId);
  if (!found) return fail(codes.notFound, 'No such room');
  const casinoSlots = slots.casino(found.casino.casinoId);
  if (!casinoSlots) return fail(codes.notFound, 'No slot game in this casino');
  const bet = readBet(ex.json(), found.casino, found.room, slots.config.paylines.length);
  if (bet.error) return fail(codes.badRequest, bet.error);

  const player = ex.player;
  const mine = play.of(player);
  const totalBet = bet.bet * BigInt(bet.lines);
  let chips = money.parse(player.chips) ?? 0n;
  if (bet.free) {
    if (mine.freeSpinsLeft < 1) return fail(codes.noFreeSpins, 'No free spins left');
    mine.freeSpinsLeft -= 1;
  } else {
    if (chips < totalBet) return fail(codes.notEnoughChips, 'Not enough chips');
    chips -= totalBet;
  }

  const outcome = slots.spin(casinoSlots, bet.lines, bet.bet);
  if (outcome.scatters > 2) mine.freeSpinsLeft += outcome.scatters;
  const bonusWin = outcome.bonus?.totalReward ?? 0n;
  const win = outcome.payAmount + outcome.extraPayAmount + bonusWin;
  const jackpot = outcome.themeJackpot ? rooms.takeJackpot(ex.params.roomId, outcome.themeJackpot.number) : null;
  const levelUps = bet.free ? [] : play.gainExp(player, totalBet, state.casinos);
  const piggy = bet.free ? 0n : money.wholeCoins((totalBet * (money.parse(casinoSlots.piggyBankSharePercent ?? '0') ?? 0n)) / (100n * money.SCALE));
  mine.piggy += piggy;
  mine.progress += outcome.progressCount;
  state.playerRecords.gainSpinProgress(player, outcome.progressCount, casinoSlots.spinProgressShare);
  rooms.recordSpin(ex.params.roomId, player, bet.free ? 0n : totalBet, win, casinoSlots);
  chips += win + (jackpot ?? 0n) + levelUps.reduce((sum, l) => sum + l.chips, 0n);
  player.chips = money.format(chips);

  const seq = mine.bets.size + 1;
  const gameId = `${ex.params.roomId}-${player.playerId}-${seq}`;
  const betLogId = `bet-${player.playerId}-${seq}`;
  mine.bets.set(betLogId, { gameId, roomId: ex.params.roomId, rewardAmount: bonusWin });

  const reply = {
    gameId,
    betLogId,
    payAmount: money.format(outcome.payAmount),
    winPayLine: outcome.winLines.map(({ icon_id, line_id, odds }) => ({ icon_id, line_id, odds })),
    betAmount: money.format(bet.bet),
    extraPayAmount: money.format(outcome.extraPayAmount),
  };
  if (outcome.bonus) reply.bonus = bonusReply(outcome.bonus, outcome.bonus.winEffect ?? SlotMachine.winEffect(casinoSlots, bonusWin, totalBet));
  Object.assign(reply, {
    reel: outcome.reels.map((line) => ({ line })),
    success: 'true',
    freeSpin: outcome.scatters,
  });
  if (outcome.themeJackpot) reply.themeJackpot = { number: outcome.themeJackpot.number, amount: money.format(jackpot), icon_id: outcome.themeJackpot.icon_id };
  Object.assign(reply, {
    winEffect: SlotMachine.winEffect(casinoSlots, outcome.payAmount + outcome.extraPayAmount, totalBet),
    unlockGameCasinoId: [...new Set(levelUps.flatMap((l) => l.unlockGameCasinoId))],
    levelUpGifts: levelUps.map(({ chips: _, ...gift }) => gift),
  });
  if (casinoSlots.spinProgressSymbol) reply.spinProgress = { amount: outcome.progressCount, icon_id: casinoSlots.spinProgressSymbol };
  if (piggy > 0n) reply.piggyBank = { amount: money.format(piggy) };
  return ok(reply);
}

module.exports = function spinRoutes(router, state, ctx) {
  const games = slotGames(state);
  // A bet sent again with its Idempotency-Key is answered as first decided and debited once.
  const betReplies = new IdempotentReplies();

  router.rest('POST', 'slot/api/:roomId/game/bet/', authenticated(state, (ex) => betReplies.answer(ex, () => spin(games, state, ex))));

  router.rest('POST', 'slot/api/:roomId/minigame/bonus/', authenticated(state, (ex) => {
    const body = ex.json();
    const placed = typeof body?.betLogId === 'string' ? games.play.of(ex.player).bets.get(body.betLogId) : undefined;
    if (!placed || placed.gameId !== body.gameId || placed.roomId !== ex.params.roomId) return fail(codes.notFound, 'No such bonus game');
    return ok({ rewardAmount: money.format(placed.rewardAmount) });
  }));

  // Tests order the reels of the next spins: POST /_control/spin/reels {"reels":[[top,middle,bottom] x5]};
  // DELETE /_control/spin/reels forgets the orders not yet played.
  ctx.controls.push((method, operation, body) => {
    if (operation !== 'spin/reels') return null;
    if (method === 'DELETE') {
      games.slots.ordered.length = 0;
      return jsonReply(200, { ok: true });
    }
    if (method !== 'POST') return null;
    const error = games.slots.orderReels(body?.reels);
    return error ? jsonReply(400, { error }) : jsonReply(200, { ok: true });
  });

  // Tests script the next bonus: POST /_control/spin/bonus {"bet": per-line bet, "level": [...],
  // "winEffect": "3"} (slot_machine.js, orderBonus); DELETE forgets the scripts not yet played.
  ctx.controls.push((method, operation, body) => {
    if (operation !== 'spin/bonus') return null;
    if (method === 'DELETE') {
      games.slots.orderedBonuses.length = 0;
      return jsonReply(200, { ok: true });
    }
    if (method !== 'POST') return null;
    const bet = money.parse(body?.bet ?? '');
    if (bet === null) return jsonReply(400, { error: 'bet must be the per-line bet' });
    const error = games.slots.orderBonus(body, bet);
    return error ? jsonReply(400, { error }) : jsonReply(200, { ok: true });
  });
};
