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

const BONUS_TYPES = ['coin', 'betmulti', 'coinmulti'];
const BONUS_PICKS = 3;
const BONUS_LAYOUTS = 2;

// A scaled amount of a text that may start with "-", or null.
function signedAmount(text) {
  const negative = typeof text === 'string' && text.startsWith('-');
  const magnitude = money.parse(negative ? text.slice(1) : text);
  if (magnitude === null) return null;
  return negative ? -magnitude : magnitude;
}

// What the client's reveals add up to: each level's first `bingo` entries in order; a coin adds,
// a bet factor multiplies the total (or, on none yet, adds itself times the bet), a coin factor
// multiplies a total there is; losing entries (0, or below 0 for a bet factor) change nothing.
function revealedTotal(levels, bet) {
  let total = 0n;
  for (const level of levels) {
    const picks = Math.max(0, Number.parseInt(level.bingo, 10) || 0);
    for (const { amount } of level.display.slice(0, picks)) {
      const type = level.type.toLowerCase();
      if (type === 'coin' && amount > 0n) total += amount;
      else if (type === 'betmulti' && amount >= 0n) total = total > 0n ? (total * amount) / money.SCALE : total + (amount * bet) / money.SCALE;
      else if (type === 'coinmulti' && amount > 0n && total > 0n) total = (total * amount) / money.SCALE;
    }
  }
  return total;
}

class SlotMachine {
  constructor(config) {
    this.config = config;
    this.random = new SeededRandom(config.randomSeed ?? 1);
    this.ordered = [];
    this.orderedBonuses = [];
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
      bonus: this.bonusGame(casino, countRole(casino, reels, 'bonus'), bet, totalBet),
      themeJackpot: jackpotLine ? { number: casino.themeJackpotSymbols[jackpotLine.icon_id], icon_id: jackpotLine.icon_id } : null,
      progressCount: casino.spinProgressSymbol ? reels.flat().filter((id) => id === casino.spinProgressSymbol).length : 0,
    };
  }

  // Three bonus symbols or more open the pick game: one level per symbol beyond two, the levels'
  // types in turn "coin", "betmulti", "coinmulti" on the client's two layouts (0: six boxes,
  // 1: nine), three picks each, about one entry in three a losing one. The total is what the
  // reveals add up to, with the bet factors on the per-line `bet`. A scripted bonus comes first.
  bonusGame(casino, bonusSymbols, bet, totalBet) {
    if (this.orderedBonuses.length > 0) return this.orderedBonuses.shift();
    if (bonusSymbols < 3) return null;
    const bonusId = casino.symbols.find((s) => s.role === 'bonus')?.id ?? '';
    const level = Array.from({ length: bonusSymbols - 2 }, (_, index) => {
      const type = BONUS_TYPES[index % BONUS_TYPES.length];
      const display = Array.from({ length: BONUS_PICKS }, () => ({ amount: this.bonusEntry(casino, type, totalBet), icon_id: bonusId, type }));
      return { totalItem: String(index % BONUS_LAYOUTS), display, bingo: String(BONUS_PICKS), type };
    });
    return { totalReward: revealedTotal(level, bet), level, gameType: '1' };
  }

  bonusEntry(casino, type, totalBet) {
    if (this.random.below(3) === 0) return type === 'betmulti' ? -money.SCALE : 0n;
    if (type !== 'coin') return BigInt(2 + this.random.below(3)) * money.SCALE;
    const times = money.parse(casino.bonusPickMultipliers[this.random.below(casino.bonusPickMultipliers.length)]);
    return (totalBet * times) / money.SCALE;
  }

  // Tests script the next bonus: {"level": [{"type", "totalItem", "bingo", "display": [amount
  // texts]}], "winEffect"} with `bet` the per-line bet its factors use. Returns an error text.
  orderBonus(script, bet) {
    const levels = script?.level;
    const fits = Array.isArray(levels) && levels.length > 0 && levels.every((l) => typeof l?.type === 'string' &&
      typeof l.totalItem === 'string' && typeof l.bingo === 'string' && Array.isArray(l.display) &&
      l.display.every((a) => signedAmount(a) !== null));
    if (!fits) return 'level must be a list of {type, totalItem, bingo, display: [amounts]}';
    if (script.winEffect !== undefined && typeof script.winEffect !== 'string') return 'winEffect must be a text';
    const level = levels.map((l) => ({ ...l, display: l.display.map((a) => ({ amount: signedAmount(a), icon_id: '', type: l.type })) }));
    this.orderedBonuses.push({ totalReward: revealedTotal(level, bet), level, gameType: '1', winEffect: script.winEffect });
    return null;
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
