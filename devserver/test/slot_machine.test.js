'use strict';
// The stand-in's spin decisions: money texts, pay lines with wilds, scatters, the bonus game,
// theme jackpots and the seeded reels.
const test = require('node:test');
const assert = require('node:assert/strict');

const money = require('../src/money');
const { SlotMachine } = require('../src/slot_machine');
const slots = require('../seed/slots.json');

test('amounts keep their exact text', () => {
  const cases = [['1000', '1000'], ['100.5', '100.5'], ['100.50', '100.5'], ['0.0001', '0.0001'],
    ['12345678901234567890123', '12345678901234567890123']];
  for (const [text, shortest] of cases) assert.equal(money.format(money.parse(text)), shortest, text);
  for (const bad of ['', '-1', '1e3', '1.00001', 'abc', null]) assert.equal(money.parse(bad), null, String(bad));
});

function spinOn(reels, lines = 25, bet = '100') {
  const machine = new SlotMachine(slots);
  assert.equal(machine.orderReels(reels), null);
  return machine.spin(machine.casino('1'), lines, money.parse(bet));
}

test('lines pay from the left with wilds standing in, and only the lines bet on', () => {
  const reels = [['1', '1', '2'], ['w1', '1', '3'], ['1', '4', '5'], ['2', '5', '6'], ['3', '6', '4']];
  const all = spinOn(reels);
  const top = all.winLines.find((w) => w.line_id === '2');
  assert.deepEqual({ icon: top.icon_id, odds: top.odds, pay: money.format(top.pay) }, { icon: '1', odds: '3', pay: '500' });
  assert.equal(spinOn(reels, 1).winLines.length, 0, 'line 2 is not bet on with one line');
});

test('scatters count anywhere, bonus symbols open the pick game, five jackpot symbols win the theme jackpot', () => {
  const outcome = spinOn([['9', '9', 'b1'], ['9', 'w1', 'b1'], ['9', 's1', 'b1'], ['9', 's1', '9'], ['9', 's1', 's1']]);
  assert.equal(outcome.scatters, 4);
  assert.equal(money.format(outcome.extraPayAmount), '12500');  // 25 lines x 100 x 5
  assert.equal(outcome.bonus.level.length, 1);
  assert.ok(outcome.bonus.level[0].display.every((d) => d.icon_id === 'b1'), 'the prizes name the bonus symbol');
  assert.equal(outcome.bonus.totalReward, outcome.bonus.level[0].display.reduce((sum, d) => sum + d.amount, 0n));
  assert.deepEqual(outcome.themeJackpot, { number: '3', icon_id: '9' });
  const plain = spinOn([['1', '2', '3'], ['4', '5', '6'], ['1', '2', '3'], ['4', '5', '6'], ['1', '2', '3']]);
  assert.deepEqual([plain.winLines.length, plain.scatters, plain.bonus, plain.themeJackpot, plain.progressCount], [0, 0, null, null, 3]);
});

test('the same seed decides the same reels', () => {
  const draw = () => {
    const machine = new SlotMachine(slots);
    return [1, 2, 3].map(() => machine.spin(machine.casino('1'), 25, money.parse('100')).reels);
  };
  assert.deepEqual(draw(), draw());
});

test('ordered reels must be five reels of three symbols', () => {
  const machine = new SlotMachine(slots);
  for (const bad of [[], [['1', '2', '3']], Array(5).fill(['1', '2']), Array(5).fill([1, 2, 3])]) {
    assert.notEqual(machine.orderReels(bad), null);
  }
});

test('the pick game speaks the client\'s types on its layouts and its total is what the reveals add up to', () => {
  const machine = new SlotMachine(slots);
  const casino = machine.casino('1');
  for (let round = 0; round < 20; round += 1) {
    const bonus = machine.bonusGame(casino, 5, 100n * money.SCALE, 2500n * money.SCALE);
    assert.deepEqual(bonus.level.map((l) => [l.type, l.totalItem, l.bingo]),
      [['coin', '0', '3'], ['betmulti', '1', '3'], ['coinmulti', '0', '3']]);
    assert.ok(bonus.totalReward >= 0n);
  }
  const scripted = machine.orderBonus({ level: [{ type: 'betmulti', totalItem: '0', bingo: '2', display: ['5', '2'] },
    { type: 'coin', totalItem: '1', bingo: '3', display: ['-1', '0', '300'] }], winEffect: '3' }, 100n * money.SCALE);
  assert.equal(scripted, null);
  const bonus = machine.bonusGame(casino, 0, 0n, 0n);
  assert.equal(money.format(bonus.totalReward), '1300');
  assert.equal(bonus.winEffect, '3');
  assert.equal(bonus.level[1].display[0].amount, -money.SCALE);
  assert.match(machine.orderBonus({ level: [{ type: 'coin' }] }, 0n), /level must be/);
});
