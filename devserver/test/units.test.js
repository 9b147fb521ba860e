'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');

const { isLoopback } = require('../src/control');
const { asText } = require('../src/envelope');
const { parseForm } = require('../src/exchange');
const { Faults } = require('../src/faults');
const { IdempotentReplies } = require('../src/idempotency');

test('the control endpoint tells loopback peers from others', () => {
  const cases = [
    ['127.0.0.1', true], ['127.8.9.10', true], ['::1', true], ['::ffff:127.0.0.1', true],
    ['10.0.0.1', false], ['::ffff:192.168.1.2', false], ['fe80::1', false], ['1127.0.0.1', false],
    ['', false], [undefined, false],
  ];
  for (const [address, expected] of cases) assert.equal(isLoopback(address), expected, String(address));
});

test('reply values become texts and keep their member order', () => {
  const out = asText({ b: 1, a: [2, true, null], c: { d: 12345678901234567890n, e: undefined } });
  assert.deepEqual(out, { b: '1', a: ['2', 'true', ''], c: { d: '12345678901234567890', e: '' } });
  assert.deepEqual(Object.keys(out), ['b', 'a', 'c']);
});

test('form fields decode "+" and "%20" as a blank and keep their order', () => {
  const fields = parseForm('b=x+y&a=x%20y&empty=&bare&bad=%E0%A4%A');
  assert.deepEqual([...fields], [['b', 'x y'], ['a', 'x y'], ['empty', ''], ['bare', ''], ['bad', '%E0%A4%A']]);
});

test('a fault order lasts for its count, or until cleared with 0', () => {
  const faults = new Faults();
  assert.equal(faults.add({ path: '/a', kind: 'empty', times: 2 }), null);
  assert.equal(faults.add({ path: '/b', kind: 'drop', method: 'POST', times: 0 }), null);
  const kinds = ['/a', '/a', '/a'].map((p) => faults.take('GET', p)?.kind ?? null);
  assert.deepEqual(kinds, ['empty', 'empty', null]);
  assert.equal(faults.take('GET', '/b'), null);
  for (let i = 0; i < 5; i++) assert.equal(faults.take('POST', '/b').kind, 'drop');
  faults.clear();
  assert.equal(faults.take('POST', '/b'), null);
  assert.equal(faults.add({ path: '/c', kind: 'delay', delayMs: 5, afterRoute: true }), null);
  assert.equal(faults.take('GET', '/c').afterRoute, true);
  const bads = [
    { path: '/a', kind: 'nope' }, { path: 'a', kind: 'drop' }, { path: '/a', kind: 'delay' }, { path: '/a', kind: 'drop', times: -1 },
    { path: '/a', kind: 'drop', afterRoute: 'yes' }, { path: '/a', kind: 'empty', afterRoute: true },
  ];
  for (const bad of bads) {
    assert.notEqual(faults.add(bad), null, JSON.stringify(bad));
  }
});

test('boosters start from what is held, extend, run out and cancel on the server clock', () => {
  const { PlayerRecords } = require('../src/player_records');
  let now = Date.UTC(2026, 0, 1);
  const records = new PlayerRecords({ boosters: { FAST: '60' } }, () => now);
  const player = { playerId: '7', chips: '0' };
  assert.match(records.startBooster(player, 'NOPE').refused, /unknown/);
  assert.match(records.startBooster(player, 'FAST').refused, /held/);
  records.setHolding(player, 'FAST', 3);
  assert.equal(records.startBooster(player, 'FAST').usedAsset.endDate, '2026-01-01 00:01:00');
  assert.equal(records.startBooster(player, 'FAST').usedAsset.endDate, '2026-01-01 00:02:00');
  assert.equal(records.of(player).holdings.FAST, '1');
  now += 119 * 1000;
  assert.deepEqual(records.usedAssets(player).usedAsset.map((b) => b.assetTypeCode), ['FAST']);
  now += 1000;
  assert.deepEqual(records.usedAssets(player).usedAsset, []);
  assert.equal(records.setBoosterLength('FAST', 'soon'), false);
  assert.equal(records.setBoosterLength('FAST', 2), true);
  assert.equal(records.startBooster(player, 'FAST').usedAsset.endDate, '2026-01-01 00:02:02');
  assert.match(records.startBooster(player, 'FAST').refused, /held/);
  assert.equal(records.cancelBooster(player, 'FAST'), true);
  assert.equal(records.cancelBooster(player, 'FAST'), false);
});

test('the piggy bank takes its share of each bet up to its capacity', () => {
  const { PlayerRecords } = require('../src/player_records');
  const records = new PlayerRecords({ piggyBank: { max: '1000', sharePercent: '1', productId: 'p', productPrice: '1', vpAmount: '1' } });
  const player = { playerId: '7', chips: '0' };
  const amounts = ['50000', '10', '40000', '99999999999999999999'].map((bet) => records.fillPiggyBank(player, bet));
  assert.deepEqual(amounts, ['500', '500', '900', '1000']);
  assert.equal(records.piggyBank(player).full, 'true');
});

test('breaking the piggy bank pays out its savings and VIP points once and empties it', () => {
  const { PlayerRecords } = require('../src/player_records');
  const { Purchases } = require('../src/purchases');
  const records = new PlayerRecords({ piggyBank: { max: '1000', sharePercent: '1', productId: 'pig', productPrice: '1', vpAmount: '7' } });
  const purchases = new Purchases({ piggyBank: [{ id: 'pig', name: 'Pig', price: '1', assetTypeCode: 'CHIP', assetAmount: '0', vpAmount: '10' }] },
    {}, records);
  const ann = { playerId: '1', chips: '5' };
  records.fillPiggyBank(ann, '50000');
  const vipBefore = records.of(ann).vip.vipExp;
  const post = (transactionId) => purchases.purchase(ann, 'android', { productId: 'pig', transactionId, purchaseTime: '1', credential: 'QUJD' });
  assert.equal(post('a').reply.productName, 'Pig');
  assert.equal(ann.chips, '505');
  assert.equal(BigInt(records.of(ann).vip.vipExp) - BigInt(vipBefore ?? '0'), 7n);
  assert.equal(records.piggyBank(ann).chipAmount, '0');
  post('a');  // the same order again grants nothing
  post('b');  // an empty bank pays nothing
  assert.equal(ann.chips, '505');
});

test('receipts are refused without their credential, of another player, or for an unknown product', () => {
  const { Purchases } = require('../src/purchases');
  const purchases = new Purchases({ chip: [{ id: 'coins', name: 'Coins', price: '1', assetTypeCode: 'CHIP', assetAmount: '10', vpAmount: '0' }] });
  const ann = { playerId: '1', chips: '5' };
  const bob = { playerId: '2', chips: '0' };
  const post = (player, store, fields) => purchases.purchase(player, store, { productId: 'coins', purchaseTime: '1', credential: 'QUJD', ...fields });
  const cases = [
    ['no purchase token', post(ann, 'android', { transactionId: 'a', credential: '' }), 'purchaseToken is required'],
    ['receipt not Base64', post(ann, 'ios', { transactionId: 'b', credential: 'not base64!' }), 'receiptData is not Base64'],
    ['purchase time not a number', post(ann, 'ios', { transactionId: 'c', purchaseTime: '.' }), 'purchase time is not a number'],
    ['unknown product', post(ann, 'android', { transactionId: 'd', productId: 'nope' }), 'unknown product "nope"'],
  ];
  for (const [what, outcome, refused] of cases) assert.equal(outcome.refused, refused, what);
  assert.equal(ann.chips, '5');
  assert.equal(post(ann, 'android', { transactionId: 'e' }).reply.productName, 'Coins');
  assert.equal(post(ann, 'android', { transactionId: 'e' }).reply.productName, 'Coins');
  assert.equal(ann.chips, '15');
  assert.equal(post(bob, 'android', { transactionId: 'e' }).refused, 'transaction of another player');
  assert.equal(post(ann, 'ios', { transactionId: 'e' }).reply.productName, 'Coins');  // another store's id space
  assert.equal(ann.chips, '25');
});

test('the replies kept by key are a player\'s most recent successes', () => {
  const replies = new IdempotentReplies(2);
  let decided = 0;
  const decide = (success) => () => ({ status: 200, headers: {}, body: JSON.stringify({ success, n: String(++decided) }) });
  const bet = (playerId, key, success = 'true') =>
    JSON.parse(replies.answer({ method: 'POST', path: '/bet', body: '{}', player: { playerId }, headers: { 'idempotency-key': key } }, decide(success)).body).n;
  const cases = [
    ['a refusal is not kept', () => [bet('1', 'r', 'false'), bet('1', 'r')], ['1', '2']],
    ['a success is', () => [bet('1', 'r')], ['2']],
    ['keys of each player apart', () => [bet('2', 'r'), bet('2', 'r')], ['3', '3']],
    ['the third key of a player drops the first', () => [bet('1', 's'), bet('1', 't'), bet('1', 'r'), bet('1', 't')], ['4', '5', '6', '5']],
  ];
  for (const [what, run, expected] of cases) assert.deepEqual(run(), expected, what);
});

test('a redeemed daily gift answers as claimed until the next day of its cycle, whose gift is redeemable', () => {
  const { PlayerRecords } = require('../src/player_records');
  const { Redeems } = require('../src/redeems');
  const DAY_MS = 24 * 60 * 60 * 1000;
  let now = 0;
  const cycle = [{ day: '1', giftAsset: [{ amount: '100', assetType: 'CHIP' }] }, { day: '2', giftAsset: [{ amount: '200', assetType: 'CHIP' }] }];
  const records = new PlayerRecords({ dailyGift: cycle }, () => now);
  const redeems = new Redeems(records);
  const player = { playerId: '7', chips: '0' };
  const first = records.dailyGift(player);
  assert.equal(first.giftTypeCode, 'DAILY');
  assert.ok(redeems.redeem(player, first.playerGiftId));
  assert.deepEqual({ ...records.dailyGift(player), dailyGiftInfo: undefined },
    { playerGiftId: '', sortKey: '1', giftTypeCode: '', dailyGiftInfo: undefined });
  assert.equal(redeems.redeem(player, first.playerGiftId), null);
  now = DAY_MS;
  const second = records.dailyGift(player);
  assert.deepEqual([second.sortKey, second.giftTypeCode], ['2', 'DAILY']);
  assert.ok(redeems.redeem(player, second.playerGiftId));
  now = 2 * DAY_MS;  // the cycle starts over, its first day redeemable again
  assert.ok(redeems.redeem(player, records.dailyGift(player).playerGiftId));
  assert.equal(player.chips, '400');
});

test('a collected mailbox gift leaves the inbox and a claimed mission cannot be claimed again', () => {
  const { PlayerRecords } = require('../src/player_records');
  const { Redeems } = require('../src/redeems');
  const seed = {
    players: {
      7: {
        inbox: { giftInbox: [{ playerGiftId: 'i-1' }, { playerGiftId: 'i-2' }], inbox: [] },
        missions: { daily: [{ playerGiftId: 'm-d', claimBtn: 'true', bonus: '10' }], main: [{ playerGiftId: 'm-m', claimBtn: 'true', bonus: '20' }] },
      },
    },
  };
  const records = new PlayerRecords(seed, () => 0);
  const redeems = new Redeems(records);
  const player = { playerId: '7', chips: '0' };
  assert.ok(redeems.redeem(player, 'i-1'));
  assert.deepEqual(records.inbox(player).giftInbox.map((g) => g.playerGiftId), ['i-2']);
  assert.ok(redeems.redeem(player, 'm-m'));
  assert.deepEqual(records.missions(player).main.map((m) => m.claimBtn), ['false']);
  assert.deepEqual(records.missions(player).daily.map((m) => m.claimBtn), ['true']);
  assert.equal(redeems.redeem(player, 'i-1'), null);
  assert.equal(redeems.redeem(player, 'm-m'), null);
  assert.equal(player.chips, '10020');
});

test('a wheel spin grants the segment its sortKey names and leaves the inbox', () => {
  const { PlayerRecords } = require('../src/player_records');
  const { Redeems } = require('../src/redeems');
  const free = (id, sortKey) => ({ playerGiftId: id, sortKey, giftTypeCode: 'FREE_WHEEL', rouletteInfo: [] });
  const seed = {
    players: {
      7: {
        rouletteBonus: '1.5',
        inbox: {
          roulette: {
            list: [free('w-1', '4'), free('w-2', '8'), free('w-3', '9'), free('w-4', 'x')],
            dbupList: [{ playerGiftId: 'd-1', sortKey: '2', giftTypeCode: 'DBUP_ROULETTE', rouletteInfo: [{ sortKey: '1', assetAmount: '7' }, { sortKey: '2', assetAmount: '70' }] }],
          },
          giftInbox: [], inbox: [],
        },
      },
    },
  };
  const records = new PlayerRecords(seed, () => 0);
  const redeems = new Redeems(records, { promotionWheels: [{ playerGiftId: 'pw-1', sortKey: '3', assetAmount: '300' }] }, () => 2);
  const player = { playerId: '7', chips: '0' };
  const granted = (giftId) => {
    const before = BigInt(player.chips);
    const reply = redeems.redeem(player, giftId);
    return reply && [reply.redeemResult[0].sortKey, String(BigInt(player.chips) - before), reply.fbFriendCount];
  };
  // Free: the base prize of the segment times the bonus, plus 5000 a friend; no segment, the friends only.
  assert.deepEqual(granted('w-1'), ['4', '385000', '2']);
  assert.deepEqual(granted('w-2'), ['8', '7510000', '2']);
  assert.deepEqual(granted('w-3'), ['9', '10000', '2']);
  assert.deepEqual(granted('w-4'), ['x', '10000', '2']);
  assert.deepEqual(granted('d-1'), ['2', '70', '2']);
  assert.deepEqual(granted('pw-1'), ['3', '300', '2']);
  const inbox = records.inbox(player).roulette;
  assert.deepEqual([inbox.amount, inbox.list, inbox.dbupAmount], [0, [], 0]);
  assert.equal(redeems.redeem(player, 'w-1'), null);
  assert.equal(redeems.redeem(player, 'pw-1'), null);
});

test('spin-progress wheels land on segments drawn in turn when awarded, and pay that segment', () => {
  const { PlayerRecords } = require('../src/player_records');
  const { Redeems } = require('../src/redeems');
  const records = new PlayerRecords({ players: { 7: {}, 8: {} } }, () => 0);
  const segments = ['1', '2', '3', '4'].map((sortKey) => ({ sortKey, assetAmount: `${sortKey}00` }));
  const redeems = new Redeems(records, { spinProgressWheel: segments });
  const awarded = ['7', '8'].map((playerId) => {
    const player = { playerId, chips: '0' };
    records.of(player).spinProgress = '100';
    const wheel = redeems.awardProgressWheel(player, '1');
    redeems.redeem(player, wheel.playerGiftId);
    return [wheel.sortKey, player.chips];
  });
  assert.deepEqual(awarded, [['1', '100'], ['4', '400']]);
});
