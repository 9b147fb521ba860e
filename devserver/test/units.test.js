'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');

const { isLoopback } = require('../src/control');
const { asText } = require('../src/envelope');
const { parseForm } = require('../src/exchange');
const { Faults } = require('../src/faults');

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
  for (const bad of [{ path: '/a', kind: 'nope' }, { path: 'a', kind: 'drop' }, { path: '/a', kind: 'delay' }, { path: '/a', kind: 'drop', times: -1 }]) {
    assert.notEqual(faults.add(bad), null, JSON.stringify(bad));
  }
});
