'use strict';
// Redeeming a player's gifts: each gift the server handed out (the player's gifts, the timer gift
// once its countdown has run out, the day's daily gift, mailbox gifts, claimable missions, wheel
// spins of the inbox, of the spin-progress bar and of wheel promotions, weekly-jackpot prizes) turns into goods once; a
// second redeem of the same gift is refused.

const { addChips, pickSegment, wheelGift } = require('./grants');
const money = require('./money');
const { serverDate } = require('./player_records');

const DAY_MS = 24 * 60 * 60 * 1000;
const chipAmounts = (assets, amountKey, typeKey) =>
  (assets ?? []).filter((a) => String(a[typeKey]).toLowerCase() === 'chip').map((a) => a[amountKey]);

// The free wheel's eight segments, by sortKey 1 to 8: each pays its base prize times the player's
// wheel bonus, plus 5000 for each Facebook friend.
const FREE_WHEEL_PRIZES = [50000n, 100000n, 150000n, 250000n, 400000n, 500000n, 2500000n, 5000000n];
const FRIEND_PRIZE = 5000n;

function freeWheelPrize(sortKey, rouletteBonus, friends) {
  const base = /^[1-8]$/.test(String(sortKey)) ? FREE_WHEEL_PRIZES[Number(sortKey) - 1] : 0n;
  const bonus = money.parse(rouletteBonus) ?? 0n;
  return money.format(money.wholeCoins(base * bonus) + FRIEND_PRIZE * BigInt(friends) * money.SCALE);
}

class Redeems {
  // `friendCount(player)` gives the number of the player's Facebook friends.
  constructor(records, seed = {}, friendCount = () => 0) {
    this.records = records;
    this.friendCount = friendCount;
    this.spinProgressSegments = seed.spinProgressWheel ?? [];
    this.promotionWheels = seed.promotionWheels ?? []; // the wheel promotions' gifts, one spin for each player
    this.redeemed = new Map();      // playerId -> Set of redeemed gift ids
    this.progressWheels = new Map(); // playerId -> wheels the spin-progress bar awarded
    this.weeklyJackpots = new Map(); // playerId -> weekly-jackpot prizes {playerGiftId, rank, amount}
    this.turns = 0;                  // spin-progress wheels awarded, which steps the drawn segment
  }

  redeemedOf(player) {
    if (!this.redeemed.has(player.playerId)) this.redeemed.set(player.playerId, new Set());
    return this.redeemed.get(player.playerId);
  }

  // The wheel a full spin-progress bar awards in a room, redeemable like an inbox wheel spin; the
  // award takes the bar back to 0. Asked again before it is redeemed, the same wheel answers (a
  // reply lost on the way costs the player nothing); with neither, null. The segment the wheel
  // lands on is drawn now and named by the wheel's sortKey.
  awardProgressWheel(player, roomId) {
    const wheels = this.progressWheels.get(player.playerId) ?? [];
    this.progressWheels.set(player.playerId, wheels);
    const waiting = wheels.find((w) => !this.redeemedOf(player).has(w.playerGiftId));
    if (waiting) return waiting;
    const r = this.records.of(player);
    if ((Number(r.spinProgress) || 0) < 100) return null;
    r.spinProgress = '0';
    const segment = pickSegment(this.spinProgressSegments, this.turns++);
    const wheel = {
      rouletteInfo: this.spinProgressSegments, playerGiftId: `sp-${player.playerId}-${wheels.length + 1}`, giftId: '900',
      sortKey: segment?.sortKey ?? '1', giftTypeCode: 'SPIN_PROGRESS_ROULETTE', giftTypeCodeId: '31',
      vipLvNum: r.vip.currentVipLevelNumber ?? '0', asset: [], casinoId: roomId,
    };
    wheels.push(wheel);
    return wheel;
  }

  // A weekly mega-jackpot prize for the player at `rank`, paid as `amount` coins when redeemed.
  awardWeeklyJackpot(player, rank, amount) {
    const prizes = this.weeklyJackpots.get(player.playerId) ?? [];
    this.weeklyJackpots.set(player.playerId, prizes);
    const prize = { playerGiftId: `wj-${player.playerId}-${prizes.length + 1}`, rank: String(rank), amount: String(amount) };
    prizes.push(prize);
    return prize;
  }

  // The gift of that id as {name, typeCode, chips: [amounts], wheel?: {sortKey, segments}}, or null.
  find(player, giftId) {
    const r = this.records.of(player);
    const gift = r.gifts.find((g) => g.playerGiftId === giftId);
    if (gift) return { name: gift.giftName, typeCode: gift.giftTypeCode, chips: chipAmounts(gift.asset, 'assetAmount', 'assetTypeCode') };
    if (giftId === `timer-${player.playerId}` && this.records.now() >= r.timerGiftStart) return { name: 'Timer Gift', typeCode: 'TIMER', chips: ['20000'], timer: true };
    const daily = this.records.dailyGift(player);
    if (daily.playerGiftId !== '' && giftId === daily.playerGiftId) {
      const day = daily.dailyGiftInfo[Number(daily.sortKey) - 1] ?? {};
      return { name: 'Daily Gift', typeCode: 'DAILY', chips: chipAmounts(day.giftAsset, 'amount', 'assetType'), daily: true };
    }
    if (r.inbox.giftInbox.some((g) => g.playerGiftId === giftId)) return { name: 'Mailbox Gift', typeCode: 'INBOX', chips: ['10000'] };
    const mission = [...r.missions.daily, ...r.missions.main].find((m) => m.playerGiftId === giftId && m.claimBtn === 'true');
    if (mission) return { name: mission.name, typeCode: 'MISSION', chips: [mission.bonus] };
    const prize = (this.weeklyJackpots.get(player.playerId) ?? []).find((p) => p.playerGiftId === giftId);
    if (prize) return { name: 'Weekly Jackpot', typeCode: 'MEGA_JACKPOT', chips: [prize.amount] };
    const promotion = this.promotionWheels.find((w) => w.playerGiftId === giftId);
    if (promotion) return { name: 'Promotion Wheel', typeCode: 'PROMOTION_ROULETTE', wheel: { sortKey: promotion.sortKey, segments: [promotion] } };
    const spins = [...(r.inbox.roulette?.list ?? []), ...(r.inbox.roulette?.dbupList ?? []), ...(this.progressWheels.get(player.playerId) ?? [])];
    const wheel = spins.find((w) => w.playerGiftId === giftId);
    return wheel ? { name: 'Wheel', typeCode: wheel.giftTypeCode, wheel: { sortKey: wheel.sortKey, segments: wheel.rouletteInfo ?? [] } } : null;
  }

  // A wheel spin grants the segment its sortKey names, fixed when the spin was handed out: a free
  // spin pays by the free wheel's rule, any other the amount of its segment of that sortKey (none:
  // nothing).
  wheelSegment(player, r, { typeCode, wheel }) {
    if (typeCode === 'FREE_WHEEL') return { sortKey: wheel.sortKey, assetAmount: freeWheelPrize(wheel.sortKey, r.rouletteBonus, this.friendCount(player)) };
    return wheel.segments.find((s) => s.sortKey === wheel.sortKey) ?? { sortKey: wheel.sortKey, assetAmount: '0' };
  }

  // A collected mailbox gift and a redeemed wheel spin leave the inbox; a claimed mission stays
  // listed but can no longer be claimed.
  settle(r, typeCode, giftId) {
    if (typeCode === 'INBOX') r.inbox.giftInbox = r.inbox.giftInbox.filter((g) => g.playerGiftId !== giftId);
    const roulette = r.inbox.roulette;
    if (roulette) for (const list of ['list', 'dbupList']) if (roulette[list]) roulette[list] = roulette[list].filter((w) => w.playerGiftId !== giftId);
    if (typeCode !== 'MISSION') return;
    for (const m of [...r.missions.daily, ...r.missions.main]) if (m.playerGiftId === giftId) m.claimBtn = 'false';
  }

  // The redeem reply, or null when the gift is unknown or was redeemed already.
  redeem(player, giftId) {
    const redeemed = this.redeemedOf(player);
    const gift = redeemed.has(giftId) ? null : this.find(player, giftId);
    if (!gift) return null;
    const r = this.records.of(player);
    const now = this.records.now();
    const segment = gift.wheel ? this.wheelSegment(player, r, gift) : null;
    const amounts = segment ? [segment.assetAmount] : gift.chips;
    for (const amount of amounts) addChips(player, amount);
    if (gift.timer) r.timerGiftStart = now + (Number(r.timerGiftTotalSec ?? 0) || 0) * 1000;
    else if (gift.daily) this.records.markDailyClaimed(player);
    else redeemed.add(giftId);
    this.settle(r, gift.typeCode, giftId);
    const result = segment
      ? wheelGift(giftId, gift.name, gift.typeCode, segment, now)
      : { playerGiftId: giftId, sortKey: '1', endDate: serverDate(now + DAY_MS), giftName: gift.name,
        playerGiftAsset: amounts.map((amount) => ({ amount, type: 'CHIP' })), giftTypeCode: gift.typeCode, startDate: serverDate(now) };
    return {
      fbFriendCount: String(this.friendCount(player)),
      bonusFactor: { rouletteBonus: r.rouletteBonus, timerGiftBonus: '1', missionBonus: '1', gameBonus: '1' },
      redeemResult: [result],
    };
  }
}

module.exports = { Redeems };
