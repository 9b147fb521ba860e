'use strict';
// Decides a spin: five reels of three rows drawn from the casino's weighted symbols by the seeded
// source (or the reels a test ordered), then what they pay: pay lines counted from the left with
// wilds standing in, scatters anywhere (free spins and a scatter pay), bonus symbols anywhere (the
// pick game), five theme-jackpot symbols on a line. Amounts are scaled BigInts (money.js).

const money = require('./money');
const { SeededRandom } = require('./seeded_random');

const REELS = 5;
const ROWS = 3;

function roleOf(casino, id) {
  return casino.symbols.find((s) => s.id === id)?.role ?? 'plain';
}

function countRole(casino, reels, role) {
  return reels.flat().filter((id) => roleOf(casino, id) === role).length;
}

function multiplier(pays, count) {
  return money.parse(pays?.[String(count)] ?? '0') ?? 0n;
}

// The symbol a line pays for and how many reels from the left carry it (wilds count for any
// plain symbol; a line of wilds only pays nothing).
function lineRun(casino, cells) {
  const lead = cells.find((id) => roleOf(casino, id) !== 'wild');
  if (lead === undefined || roleOf(casino, lead) !== 'plain') return null;
  let odds = 0;
  while (odds < cells.length && (cells[odds] === lead || roleOf(casino, cells[odds]) === 'wild')) odds += 1;
  return { icon: lead, odds };
}

class SlotMachine {
  constructor(config) {
    this.config = config;
    this.random = new SeededRandom(config.randomSeed ?? 1);
    this.ordered = [];
  }

  casino(casinoId) {
    return this.config.casinos?.[casinoId] ?? null;
  }

  // Reels for the next spin: five arrays of three symbol ids, top row first. Returns an error text.
  orderReels(reels) {
    const fits = Array.isArray(reels) && reels.length === REELS &&
      reels.every((r) => Array.isArray(r) && r.length === ROWS && r.every((id) => typeof id === 'string'));
    if (!fits) return 'reels must be 5 lists of 3 symbol ids';
    this.ordered.push(reels);
    return null;
  }

  drawReels(casino) {
    if (this.ordered.length > 0) return this.ordered.shift();
    return Array.from({ length: REELS }, () => Array.from({ length: ROWS }, () => this.random.weighted(casino.symbols).id));
  }

  // The spin's reels and pays for `lines` lines at `bet` per line (scaled).
  spin(casino, lines, bet) {
    const reels = this.drawReels(casino);
    const totalBet = bet * BigInt(lines);
    const winLines = [];
    this.config.paylines.slice(0, lines).forEach((rows, index) => {
      const run = lineRun(casino, rows.map((row, reel) => reels[reel][row]));
      if (!run) return;
      const pay = (bet * multiplier(casino.symbols.find((s) => s.id === run.icon).pays, run.odds)) / money.SCALE;
      if (pay > 0n) winLines.push({ icon_id: run.icon, line_id: String(index + 1), odds: String(run.odds), pay });
    });
    const scatters = countRole(casino, reels, 'scatter');
    const scatterSymbol = casino.symbols.find((s) => s.role === 'scatter');
    const jackpotLine = winLines.find((w) => w.odds === String(REELS) && casino.themeJackpotSymbols?.[w.icon_id]);
    return {
      reels,
      winLines,
      payAmount: winLines.reduce((sum, w) => sum + w.pay, 0n),
      extraPayAmount: (totalBet * multiplier(scatterSymbol?.pays, scatters)) / money.SCALE,
      scatters,
      bonus: this.bonusGame(casino, countRole(casino, reels, 'bonus'), totalBet),
      themeJackpot: jackpotLine ? { number: casino.themeJackpotSymbols[jackpotLine.icon_id], icon_id: jackpotLine.icon_id } : null,
      progressCount: casino.spinProgressSymbol ? reels.flat().filter((id) => id === casino.spinProgressSymbol).length : 0,
    };
  }

  // Three bonus symbols or more open the pick game: one level per symbol beyond two, each
  // revealing three prizes of the total bet times a drawn multiplier.
  bonusGame(casino, bonusSymbols, totalBet) {
    if (bonusSymbols < 3) return null;
    const bonusId = casino.symbols.find((s) => s.role === 'bonus')?.id ?? '';
    const level = Array.from({ length: bonusSymbols - 2 }, (_, index) => {
      const display = Array.from({ length: 3 }, () => {
        const times = money.parse(casino.bonusPickMultipliers[this.random.below(casino.bonusPickMultipliers.length)]);
        return { amount: (totalBet * times) / money.SCALE, icon_id: bonusId, type: 'CHIP' };
      });
      return { totalItem: String(index), display, bingo: String(display.length), type: 'CHIP' };
    });
    const totalReward = level.flatMap((l) => l.display).reduce((sum, d) => sum + d.amount, 0n);
    return { totalReward, level, gameType: '1' };
  }

  // The win effect for a win of `times` the total bet: the last threshold it reaches, else "0".
  static winEffect(casino, win, totalBet) {
    if (totalBet <= 0n) return '0';
    let effect = '0';
    for (const step of casino.winEffects ?? []) {
      if (win * money.SCALE >= totalBet * (money.parse(step.times) ?? 0n)) effect = step.effect;
    }
    return effect;
  }
}

module.exports = { SlotMachine, REELS, ROWS };
