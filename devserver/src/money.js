'use strict';
// Coin amounts as the server keeps them: texts on the wire, exact fixed-point BigInts inside
// (four decimal places), so that 19-digit balances and fractional bets never meet floating point.

const SCALE = 10000n;
const PLACES = 4;

// A non-negative decimal text ("1000", "0.5", "100.25") as a scaled BigInt, or null.
function parse(text) {
  const match = /^\s*(\d+)(?:\.(\d{1,4}))?\s*$/.exec(String(text ?? ''));
  if (!match) return null;
  return BigInt(match[1]) * SCALE + BigInt((match[2] ?? '').padEnd(PLACES, '0'));
}

// The shortest text of a scaled amount: "1000", "0.5".
function format(scaled) {
  const negative = scaled < 0n;
  const magnitude = negative ? -scaled : scaled;
  const whole = magnitude / SCALE;
  const fraction = (magnitude % SCALE).toString().padStart(PLACES, '0').replace(/0+$/, '');
  return `${negative ? '-' : ''}${whole}${fraction ? `.${fraction}` : ''}`;
}

// Whole coins of a scaled amount, rounded down (jackpot shares and savings are whole coins).
function wholeCoins(scaled) {
  return (scaled / SCALE) * SCALE;
}

module.exports = { SCALE, parse, format, wholeCoins };
