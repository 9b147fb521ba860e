'use strict';
// What the server keeps about each player beyond the profile: holdings, gifts, the daily gift
// cycle, the inbox with its wheel spins, missions, message notices, running boosters and the piggy
// bank. Seeded per player from seed/player_state.json; a player without a seed entry starts
// empty. Amounts stay texts; sums use BigInt, never floating point.

const DAY_MS = 24 * 60 * 60 * 1000;

// A new account is at level 1, where the spins count from too.
const FRESH_LEVEL = {
  levelExp: '0', currentLevelNumber: '1', nextLevelNumber: '2', currentLevelExp: '0', nextLevelExp: '50000',
  currentLevelTitle: 'Lv.1', nextLevelTitle: 'Lv.2',
};

const { dateText: serverDate } = require('./server_date');

function wholeNumber(text) {
  return /^\d+$/.test(String(text ?? '')) ? BigInt(text) : 0n;
}

const clone = (value) => (value === undefined ? undefined : JSON.parse(JSON.stringify(value)));

class PlayerRecords {
  // now() gives the server clock in milliseconds (tests hand in their own).
  constructor(seed = {}, now = Date.now) {
    this.now = now;
    this.boosterSeconds = seed.boosters ?? {};
    this.piggy = seed.piggyBank ?? { max: '0', sharePercent: '0', productId: '', productPrice: '', vpAmount: '' };
    this.dailyCycle = seed.dailyGift ?? [];
    this.seeds = seed.players ?? {};
    this.records = new Map();
    this.nextControlWheel = 1;  // every spin a test makes has a gift id of its own
  }

  of(player) {
    let record = this.records.get(player.playerId);
    if (!record) {
      const seed = this.seeds[player.playerId] ?? {};
      record = {
        level: seed.level ?? clone(FRESH_LEVEL),
        vip: seed.vip ?? {},
        statistics: seed.statistics ?? {},
        paidChips: seed.paidChips ?? '0',
        spinProgress: seed.spinProgress ?? '0',
        piggyBankAmt: seed.piggyBankAmt ?? '0',
        rouletteBonus: seed.rouletteBonus ?? '1',
        timerGiftStart: this.now() + Number(seed.timerGiftTotalSec ?? 0) * 1000,
        timerGiftTotalSec: seed.timerGiftTotalSec ?? '0',
        gifts: clone(seed.gifts) ?? [],
        inbox: clone(seed.inbox) ?? { giftInbox: [], inbox: [] },
        missions: clone(seed.missions) ?? { daily: [], main: [] },
        notices: clone(seed.notices) ?? [],
        boosters: [],
        nextBoosterId: 1,
        holdings: {},  // bought boosters and other assets by type code, amounts as texts
        startedAt: this.now(),
      };
      this.records.set(player.playerId, record);
    }
    return record;
  }

  profile(player) {
    const r = this.of(player);
    return {
      levelExp: r.level.levelExp, chips: player.chips, currentVipLevelNumber: r.vip.currentVipLevelNumber,
      nickname: player.nickname, nextLevelNumber: r.level.nextLevelNumber, nextVipLevelNumber: r.vip.nextVipLevelNumber,
      currentLevelExp: r.level.currentLevelExp, currentVipLevelTitle: r.vip.currentVipLevelTitle,
      nextVipLevelTitle: r.vip.nextVipLevelTitle, nextLevelTitle: r.level.nextLevelTitle, vipExp: r.vip.vipExp,
      playerId: player.playerId, fbId: player.fbId, playerImg: player.playerImg,
      currentVipLevelExp: r.vip.currentVipLevelExp, currentLevelTitle: r.level.currentLevelTitle, success: 'true',
      currentLevelNumber: r.level.currentLevelNumber, nextVipLevelExp: r.vip.nextVipLevelExp,
      nextLevelExp: r.level.nextLevelExp, statistics: { ...r.statistics },
    };
  }

  // The player record: the profile, the holdings (gift chips are the profile's chips) and the rest.
  info(player) {
    const r = this.of(player);
    return {
      ...this.profile(player),
      lastLoginDate: serverDate(r.startedAt),
      favourGame: [],
      spinProgress: r.spinProgress,
      assets: [
        { amount: player.chips, typeName: 'Chips', typeSubCode: 'GIFT_CHIP', typeCode: 'CHIP' },
        { amount: r.paidChips, typeName: 'Chips', typeSubCode: 'PAID_CHIP', typeCode: 'CHIP' },
        ...Object.entries(r.holdings).map(([typeCode, amount]) => ({ amount, typeName: typeCode, typeSubCode: typeCode, typeCode })),
      ],
      sysdate: serverDate(this.now()),
      unreadMsgAmount: r.inbox.giftInbox.length + r.inbox.inbox.length,
      playerPiggyBankAmt: r.piggyBankAmt,
      maxPiggyBankAmt: this.piggy.max,
      nextLevelGiftAssetAmount: '100000',
      missionBonus: '1', gameBonus: '1', rouletteBonus: r.rouletteBonus, timerGiftBonus: '1',
      timerInappProduct: { product: [], sysdate: serverDate(this.now()) },
    };
  }

  // The timer gift first, then the player's other gifts.
  gifts(player) {
    const r = this.of(player);
    const timer = {
      startDate: serverDate(r.timerGiftStart), giftName: 'Timer Gift', endDate: serverDate(r.timerGiftStart + DAY_MS),
      giftTypeCode: 'TIMER', sortKey: '1', playerGiftId: `timer-${player.playerId}`,
      asset: [{ assetTypeCode: 'CHIP', assetAmount: '20000' }],
    };
    if (r.timerGiftTotalSec !== null) timer.timerGiftTotalSec = r.timerGiftTotalSec;
    const others = r.gifts.map((g) => ({ startDate: serverDate(r.startedAt), endDate: serverDate(r.startedAt + 7 * DAY_MS), timerGiftTotalSec: '0', ...g }));
    return { sysdate: serverDate(this.now()), playerGifts: [timer, ...others] };
  }

  // The day of the cycle follows the days since the player's first request; the claimable gift is
  // that day's. A redeemed day answers as claimed (no gift id, no type code) until the next day.
  dailyGift(player) {
    const r = this.of(player);
    const days = this.dailyCycle.length;
    const elapsedDays = this.elapsedDays(player);
    const day = days === 0 ? 0 : elapsedDays % days;
    const open = days !== 0 && r.dailyClaimedDay !== elapsedDays;
    return {
      playerGiftId: open ? `daily-${player.playerId}-${elapsedDays + 1}` : '',
      sortKey: String(day + 1),
      giftTypeCode: open ? 'DAILY' : '',
      dailyGiftInfo: clone(this.dailyCycle),
    };
  }

  elapsedDays(player) {
    return Math.floor((this.now() - this.of(player).startedAt) / DAY_MS);
  }

  markDailyClaimed(player) {
    this.of(player).dailyClaimedDay = this.elapsedDays(player);
  }

  // The wheel spins travel only when the player has any; amounts count them.
  inbox(player) {
    const { roulette, giftInbox, inbox } = this.of(player).inbox;
    const out = {};
    if (roulette) {
      const list = roulette.list ?? [];
      const dbupList = roulette.dbupList ?? [];
      out.roulette = { amount: list.length, freeSpinMsg: roulette.freeSpinMsg ?? '', list, dbupAmount: dbupList.length, dbupList };
    }
    return { ...out, giftInbox, inbox };
  }

  missions(player) {
    return this.of(player).missions;
  }

  // What a test changes between refreshes (POST /_control/player/state): the free wheel spins
  // (with `freeWheelSortKey`, the segment every one of them names; else each names its number),
  // the unread messages, the claimable daily missions (each count a whole number from 0) and the
  // piggy bank's savings (a text), the timer gift's seconds left (a whole number from 0) and its
  // total (a text, or null to leave it out of the gift). The named ones are replaced; an error
  // text for a bad value.
  changeState(player, changes) {
    const counts = ['freeWheels', 'unreadMessages', 'claimableMissions'];
    for (const name of counts) {
      if (changes[name] !== undefined && !(Number.isInteger(changes[name]) && changes[name] >= 0 && changes[name] <= 1000)) {
        return `${name} must be a whole number from 0 to 1000`;
      }
    }
    if (changes.piggyBankAmt !== undefined && typeof changes.piggyBankAmt !== 'string') return 'piggyBankAmt must be a text';
    const left = changes.timerGiftRemainingSec;
    if (left !== undefined && !(Number.isInteger(left) && left >= 0 && left <= 864000)) return 'timerGiftRemainingSec must be a whole number from 0 to 864000';
    const total = changes.timerGiftTotalSec;
    if (total !== undefined && total !== null && typeof total !== 'string') return 'timerGiftTotalSec must be a text or null';
    const segment = changes.freeWheelSortKey;
    if (segment !== undefined && typeof segment !== 'string') return 'freeWheelSortKey must be a text';
    const r = this.of(player);
    const numbered = (count, make) => Array.from({ length: count }, (_, i) => make(i + 1));
    if (changes.freeWheels !== undefined) {
      const roulette = r.inbox.roulette ?? { freeSpinMsg: 'Spin the wheel!', dbupList: [] };
      roulette.list = numbered(changes.freeWheels, (i) => ({
        playerGiftId: `w-control-${this.nextControlWheel++}`, giftId: '801', sortKey: segment ?? String(i), giftTypeCode: 'FREE_WHEEL', giftTypeCodeId: '11',
        vipLvNum: '1', casinoId: '1', rouletteInfo: [{ sortKey: '1', assetAmount: '1000' }], asset: [],
      }));
      r.inbox.roulette = roulette;
    }
    if (changes.unreadMessages !== undefined) {
      r.inbox.giftInbox = [];
      r.inbox.inbox = numbered(changes.unreadMessages, (i) => ({ playerGiftId: '', days: '1', content: `Message ${i}` }));
    }
    if (changes.claimableMissions !== undefined) {
      r.missions.daily = numbered(changes.claimableMissions, (i) => ({
        amount: '1', name: `Mission ${i}`, achieveAmount: '1', bonus: '1000', vp: '1', claimBtn: 'true', playerGiftId: `m-control-${i}`,
      }));
      r.missions.main = [];
    }
    if (changes.piggyBankAmt !== undefined) r.piggyBankAmt = changes.piggyBankAmt;
    if (total !== undefined) r.timerGiftTotalSec = total;
    if (left !== undefined) r.timerGiftStart = this.now() + left * 1000;
    return null;
  }

  // The spin-progress bar after a spin's progress symbols, each worth `share` percent; it stops at
  // 100, where the spin-roulette route takes it back to 0.
  gainSpinProgress(player, symbols, share) {
    const r = this.of(player);
    const gained = (Number(r.spinProgress) || 0) + symbols * (Number(share) || 0);
    r.spinProgress = String(Math.min(100, Math.round(gained * 100) / 100));
  }

  // A percentage from 0 to 100 as a number or its text; an error text for anything else.
  setSpinProgress(player, value) {
    const percent = typeof value === 'number' || (typeof value === 'string' && value.trim() !== '') ? Number(value) : NaN;
    if (!Number.isFinite(percent) || percent < 0 || percent > 100) return 'spinProgress must be a number from 0 to 100';
    this.of(player).spinProgress = String(percent);
    return null;
  }

  notices(player) {
    return { message: this.of(player).notices };
  }

  addVipPoints(player, amount) {
    const vip = this.of(player).vip;
    vip.vipExp = String(wholeNumber(vip.vipExp) + wholeNumber(amount));
  }

  addHolding(player, typeCode, amount) {
    const holdings = this.of(player).holdings;
    holdings[typeCode] = String(wholeNumber(holdings[typeCode]) + wholeNumber(amount));
  }

  // Boosters that have run out are dropped before any answer.
  activeBoosters(player) {
    const r = this.of(player);
    const now = this.now();
    r.boosters = r.boosters.filter((b) => b.endMs > now);
    return r.boosters;
  }

  usedAssets(player) {
    const usedAsset = this.activeBoosters(player).map((b) => ({ usedAssetId: b.usedAssetId, endDate: serverDate(b.endMs), assetTypeCode: b.assetTypeCode }));
    return { sysdate: serverDate(this.now()), usedAsset };
  }

  // Starts one held booster of a known type, or adds its length to the running one; the reason
  // it was refused otherwise.
  startBooster(player, assetTypeCode) {
    const seconds = this.boosterSeconds[assetTypeCode];
    if (seconds === undefined) return { refused: `unknown item "${assetTypeCode}"` };
    const r = this.of(player);
    const held = wholeNumber(r.holdings[assetTypeCode]);
    if (held < 1n) return { refused: `no item "${assetTypeCode}" held` };
    r.holdings[assetTypeCode] = String(held - 1n);
    const lengthMs = Number(seconds) * 1000;
    let booster = this.activeBoosters(player).find((b) => b.assetTypeCode === assetTypeCode);
    if (booster) {
      booster.endMs += lengthMs;
    } else {
      booster = { usedAssetId: String(r.nextBoosterId++), assetTypeCode, endMs: this.now() + lengthMs };
      r.boosters.push(booster);
    }
    return { sysdate: serverDate(this.now()), usedAsset: { endDate: serverDate(booster.endMs), assetTypeCode } };
  }

  // Tests shorten or lengthen a booster type, so that one runs out while they watch.
  setBoosterLength(assetTypeCode, seconds) {
    if (typeof assetTypeCode !== 'string' || !/^\d+$/.test(String(seconds))) return false;
    this.boosterSeconds[assetTypeCode] = String(seconds);
    return true;
  }

  // Tests stop every booster of a player.
  clearBoosters(player) {
    this.of(player).boosters = [];
  }

  // Tests set how many of an asset a player holds; 0 leaves the player none (no holding listed).
  setHolding(player, typeCode, amount) {
    if (typeof typeCode !== 'string' || !/^\d+$/.test(String(amount))) return false;
    const holdings = this.of(player).holdings;
    if (BigInt(amount) === 0n) delete holdings[typeCode];
    else holdings[typeCode] = String(BigInt(amount));
    return true;
  }

  // False when no booster of that type runs.
  cancelBooster(player, assetTypeCode) {
    const r = this.of(player);
    const before = this.activeBoosters(player).length;
    r.boosters = r.boosters.filter((b) => b.assetTypeCode !== assetTypeCode);
    return r.boosters.length < before;
  }

  piggyBank(player) {
    const r = this.of(player);
    const full = wholeNumber(r.piggyBankAmt) >= wholeNumber(this.piggy.max);
    return {
      vpAmount: this.piggy.vpAmount, productId: this.piggy.productId, chipAmount: r.piggyBankAmt,
      productPrice: this.piggy.productPrice, full: full ? 'true' : 'false',
    };
  }

  // The bank's savings and VIP points, paid out once: the bank is empty afterwards.
  breakPiggyBank(player) {
    const r = this.of(player);
    const paid = { chipAmount: r.piggyBankAmt, vpAmount: this.piggy.vpAmount };
    r.piggyBankAmt = '0';
    return paid;
  }

  // A share of every bet goes into the piggy bank, up to its capacity (the bet route calls this).
  fillPiggyBank(player, betAmount) {
    const r = this.of(player);
    const added = (wholeNumber(betAmount) * wholeNumber(this.piggy.sharePercent)) / 100n;
    const max = wholeNumber(this.piggy.max);
    const filled = wholeNumber(r.piggyBankAmt) + added;
    r.piggyBankAmt = String(filled > max ? max : filled);
    return r.piggyBankAmt;
  }
}

module.exports = { PlayerRecords, serverDate };
