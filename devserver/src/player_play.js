'use strict';
// What the spins change for a player besides the coins: free spins won and left, experience and
// level with their level-up gifts, piggy-bank savings, spin-progress symbols collected, and the
// bets placed (the bonus mini-game looks them up).

const money = require('./money');

class PlayerPlay {
  constructor(slots) {
    this.slots = slots;
    this.plays = new Map();
  }

  of(player) {
    let play = this.plays.get(player.playerId);
    if (!play) {
      play = { freeSpinsLeft: 0, exp: 0n, level: 1, piggy: 0n, progress: 0, bets: new Map() };
      this.plays.set(player.playerId, play);
    }
    return play;
  }

  // Experience from a bet; each level needs `levelStepExp` times its number. Returns the
  // levels reached, each with its gift and the casinos it unlocks.
  gainExp(player, totalBet, casinos) {
    const play = this.of(player);
    const step = money.parse(this.slots.config.levelStepExp ?? '50000');
    const giftChips = money.parse(this.slots.config.levelUpGiftChips ?? '0');
    play.exp += totalBet;
    const reached = [];
    while (play.exp >= step * BigInt(play.level)) {
      play.exp -= step * BigInt(play.level);
      play.level += 1;
      const unlocked = casinos.filter((c) => Number(c.minLevelNumber) === play.level).map((c) => c.casinoId);
      reached.push({
        assets: [{ amount: money.format(giftChips * BigInt(play.level)), typeCode: 'CHIP' }],
        levelNumber: play.level,
        giftNumber: 1,
        unlockGameCasinoId: unlocked,
        chips: giftChips * BigInt(play.level),
      });
    }
    return reached;
  }
}

module.exports = { PlayerPlay };
