'use strict';
// What runs in each room between spins: the three theme jackpots fed by a share of every paid
// bet, the tournament of a tournament room (its pot and each player's winnings in the current
// period), and which room each player sits in.
//
// A tournament runs `tournamentHours` and then pays out for an hour, its reward period; the next
// one starts when that is over. Spins in the reward period count for no tournament. Tests may fix
// a room's schedule instead (schedule()): it then stays as set, before, during or after its
// tournament, until cleared.

const money = require('./money');
const { dateText: serverDate } = require('./server_date');

const HOUR_MS = 60 * 60 * 1000;
const REWARD_PERIOD_MS = HOUR_MS;

function percentOf(amount, percentText) {
  return (amount * (money.parse(percentText ?? '0') ?? 0n)) / (100n * money.SCALE);
}

class RoomLive {
  // now() gives the server clock in milliseconds.
  constructor(state, slots, now = Date.now) {
    this.state = state;
    this.slots = slots;
    this.now = now;
    this.rooms = new Map();
    this.presence = new Map();  // playerId -> roomId
  }

  // The casino and room of a room id, or null.
  find(roomId) {
    for (const casino of this.state.casinos) {
      const room = (casino.rooms ?? []).find((r) => r.roomId === roomId);
      if (room) return { casino, room };
    }
    return null;
  }

  live(roomId) {
    let live = this.rooms.get(roomId);
    if (!live) {
      const { casino } = this.find(roomId);
      const base = this.slots.casino(casino.casinoId)?.themeJackpotBase ?? ['0', '0', '0'];
      live = { base: base.map((b) => money.parse(b) ?? 0n), tournamentStart: this.now(), pot: 0n, winnings: new Map() };
      live.jackpots = [...live.base];
      this.rooms.set(roomId, live);
    }
    this.rollPeriod(live);
    return live;
  }

  periodEnd(live) {
    return live.fixed?.end ?? live.tournamentStart + (this.slots.config.tournamentHours ?? 24) * HOUR_MS;
  }

  rewardEnd(live) {
    return live.fixed?.rewardEnd ?? this.periodEnd(live) + REWARD_PERIOD_MS;
  }

  // A tournament whose reward period is over gives way to a fresh one; a fixed schedule stays.
  rollPeriod(live) {
    if (live.fixed) return;
    while (this.now() >= this.rewardEnd(live)) {
      live.tournamentStart = this.rewardEnd(live);
      live.pot = 0n;
      live.winnings = new Map();
    }
  }

  running(live) {
    const now = this.now();
    return now >= live.tournamentStart && now < this.periodEnd(live);
  }

  // Fixes the room's tournament at {startInSeconds, endInSeconds, rewardEndInSeconds} from now
  // (null: back to the rolling periods, starting now); the pot and winnings stay.
  schedule(roomId, offsets) {
    const live = this.live(roomId);
    if (!offsets) {
      live.fixed = null;
      live.tournamentStart = this.now();
      return;
    }
    const now = this.now();
    live.tournamentStart = now + offsets.startInSeconds * 1000;
    live.fixed = { end: now + offsets.endInSeconds * 1000, rewardEnd: now + offsets.rewardEndInSeconds * 1000 };
  }

  // Sets players' winnings of the room's tournament ({playerId: coins}), and its pot when given;
  // the ranking follows.
  setWinnings(roomId, winnings, pot) {
    const live = this.live(roomId);
    if (pot !== undefined) live.pot = money.parse(String(pot)) ?? 0n;
    for (const [playerId, coins] of Object.entries(winnings)) live.winnings.set(playerId, money.parse(String(coins)) ?? 0n);
  }

  // The room's tournament winners, best first, with their share of the pot: half to the first,
  // the rest in equal parts to the next nine.
  winners(roomId) {
    const live = this.live(roomId);
    const ranked = this.tournament(roomId, { playerId: null }).rankList.slice(0, 10);
    return ranked.map((row, index) => ({
      playerId: row.playerId,
      rank: String(row.rank),
      winAmount: money.format(money.wholeCoins(index === 0 ? live.pot / 2n : live.pot / 2n / BigInt(Math.max(ranked.length - 1, 1)))),
    }));
  }

  enter(player, roomId) {
    this.presence.set(player.playerId, roomId);
  }

  leave(player) {
    this.presence.delete(player.playerId);
  }

  // A paid bet feeds the jackpots and the tournament pot; every win counts for the tournament.
  recordSpin(roomId, player, totalBet, win, casinoSlots) {
    const live = this.live(roomId);
    const share = money.wholeCoins(percentOf(totalBet, casinoSlots.themeJackpotSharePercent) / 3n);
    live.jackpots = live.jackpots.map((j) => j + share);
    if (!this.running(live)) return;
    live.pot += money.wholeCoins(percentOf(totalBet, casinoSlots.tournamentSharePercent));
    live.winnings.set(player.playerId, (live.winnings.get(player.playerId) ?? 0n) + win);
  }

  // Pays out theme jackpot `number` (1 to 3) and starts it again from its base.
  takeJackpot(roomId, number) {
    const live = this.live(roomId);
    const index = Number(number) - 1;
    const amount = live.jackpots[index];
    live.jackpots[index] = live.base[index];
    return amount;
  }

  themeJackpots(roomId) {
    const live = this.live(roomId);
    return {
      themeJackpot1: money.format(live.jackpots[0]),
      themeJackpot2: money.format(live.jackpots[1]),
      sysdate: serverDate(this.now()),
      themeJackpot3: money.format(live.jackpots[2]),
      endDate: serverDate(this.periodEnd(live)),
    };
  }

  // The ranking by winnings of the period, the asking player's row marked.
  tournament(roomId, asking) {
    const live = this.live(roomId);
    const rows = [...live.winnings.entries()]
      .sort((a, b) => (a[1] === b[1] ? 0 : a[1] > b[1] ? -1 : 1))
      .map(([playerId, win], index) => {
        const player = this.state.players.get(playerId);
        return {
          profileImg: player.playerImg, rank: index + 1, fbId: player.fbId, self: playerId === asking.playerId,
          playerId, winAmount: money.format(win), nickName: player.nickname,
        };
      });
    return {
      rankList: rows,
      sysdate: serverDate(this.now()),
      endDate: serverDate(this.periodEnd(live)),
      startDate: serverDate(live.tournamentStart),
      rewardEndDateTour: serverDate(this.rewardEnd(live)),
      totalJackpot: money.format(live.pot),
      totalPlayer: rows.length,
    };
  }
}

module.exports = { RoomLive };
