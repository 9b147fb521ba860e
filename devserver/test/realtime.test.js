'use strict';
// The socket.io side over a real socket.io client: the token check of the CONNECT, the joins
// answered only for the token's player and the room entered, and the pushes on order and on the
// timer.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const https = require('node:https');
const path = require('node:path');
const { io } = require('socket.io-client');

const { createServer } = require('../src/server');
const { certDir } = require('./certs');

const certs = certDir();
const ca = fs.readFileSync(path.join(certs, 'ca.pem'));
const { server, realtime, ctx } = createServer({ certDir: certs, seedDir: path.join(__dirname, '..', 'seed'), quiet: true, pushIntervalMs: 0 });
const sockets = [];
test.before(() => new Promise((resolve) => server.listen(0, '127.0.0.1', resolve)));
test.after(() => {
  for (const socket of sockets) socket.close();
  realtime.close();
  return new Promise((resolve) => server.close(resolve));
});

const base = () => `https://127.0.0.1:${server.address().port}`;

function control(operation, body) {
  return new Promise((resolve, reject) => {
    const req = https.request(`${base()}/_control/realtime/${operation}`, { method: 'POST', ca }, (res) => {
      let text = '';
      res.on('data', (chunk) => { text += chunk; });
      res.on('end', () => resolve({ status: res.statusCode, json: JSON.parse(text) }));
    });
    req.on('error', reject);
    req.end(JSON.stringify(body ?? {}));
  });
}

// A connected client (or the error that refused it), recording every event it gets.
async function connect(auth) {
  const socket = io(base(), { transports: ['websocket'], ca, reconnection: false, auth });
  sockets.push(socket);
  socket.seen = [];
  socket.onAny((event, payload) => socket.seen.push({ event, payload }));
  const error = await new Promise((resolve) => {
    socket.once('connect', () => resolve(null));
    socket.once('connect_error', resolve);
  });
  return { socket, error };
}

const settle = (ms = 150) => new Promise((resolve) => setTimeout(resolve, ms));
const events = (socket, name) => socket.seen.filter((s) => s.event === name);

test('a CONNECT whose token names no session is refused', async () => {
  const { error } = await connect({ token: 'not-a-session' });
  assert.equal(error?.message, 'invalid session token');
});

test('joins are answered only for the token\'s player', async () => {
  const { json } = await control('session', { playerId: '1001' });
  const { socket } = await connect({ token: json.token });
  const { socket: anonymous } = await connect(undefined);
  socket.emit('GetLobbyData', { playerId: '1002' });
  anonymous.emit('GetLobbyData', { playerId: '1001' });
  await settle();
  assert.equal(events(socket, 'GetMegaJackpot').length, 0);
  assert.equal(events(anonymous, 'GetMegaJackpot').length, 0);

  socket.emit('GetLobbyData', { playerId: '1001' });
  await settle();
  assert.equal(events(socket, 'GetMegaJackpot').length, 1);
  assert.equal(events(socket, 'GetThemeJackpot').length, 1);
  assert.equal(typeof events(socket, 'GetMegaJackpot')[0].payload.megaJackpot.megaJackpotAmt, 'string');
});

test('GetGameData is answered only for the room the player entered', async () => {
  const { json } = await control('session', { playerId: '1001', roomId: '101' });
  const { socket } = await connect({ token: json.token });
  socket.emit('GetGameData', { roomId: '102', playerId: '1001' });
  await settle();
  assert.equal(events(socket, 'GetGameData').length, 0);
  socket.emit('GetGameData', { roomId: '101', playerId: '1001' });
  await settle();
  assert.deepEqual(events(socket, 'GetGameData').map((e) => e.payload.roomId), ['101']);
});

test('joined sessions get their mode\'s data on order and on the timer', async () => {
  const { json } = await control('session', { playerId: '1002', roomId: '102' });
  const { socket } = await connect({ token: json.token });
  socket.emit('GetGameData', { roomId: '102', playerId: '1002' });
  await settle();
  assert.equal(events(socket, 'GetGameData').length, 1);

  assert.equal((await control('push')).status, 200);
  await settle();
  assert.equal(events(socket, 'GetGameData').length, 2);
  assert.equal(events(socket, 'GetMegaJackpot').length, 0);

  assert.equal((await control('push-interval', { intervalMs: 40 })).status, 200);
  await settle(300);
  assert.equal((await control('push-interval', { intervalMs: 0 })).status, 200);
  assert.ok(events(socket, 'GetGameData').length >= 4, `only ${events(socket, 'GetGameData').length} pushes`);
  assert.equal((await control('push-interval', { intervalMs: -1 })).status, 400);
});

test('the mega jackpot rises and falls on order, never below 0, and reaches the lobby at once', async () => {
  const { json } = await control('session', { playerId: '1001' });
  const { socket } = await connect({ token: json.token });
  socket.emit('GetLobbyData', { playerId: '1001' });
  await settle();
  const start = BigInt(events(socket, 'GetMegaJackpot')[0].payload.megaJackpot.megaJackpotAmt);

  const rise = await control('mega-jackpot', { by: 150 });
  assert.equal(rise.json.megaJackpotAmt, String(start + 150n));
  assert.equal((await control('mega-jackpot', { by: '5000' })).json.megaJackpotAmt, String(start + 5150n));
  await settle();
  const pushed = events(socket, 'GetMegaJackpot').map((e) => e.payload.megaJackpot.megaJackpotAmt);
  assert.deepEqual(pushed.slice(-2), [String(start + 150n), String(start + 5150n)]);

  assert.equal((await control('mega-jackpot', { by: `-${start + 10000000n}` })).json.megaJackpotAmt, '0');
  assert.equal((await control('mega-jackpot', { by: 7 })).json.megaJackpotAmt, '7');
  assert.equal((await control('mega-jackpot', { by: 1.5 })).status, 400);
  assert.equal((await control('mega-jackpot', { by: '1e9' })).status, 400);
  assert.equal((await control('mega-jackpot', { by: `-${start + 7n}` })).json.megaJackpotAmt, '0');
  assert.equal((await control('mega-jackpot', { by: String(start) })).json.megaJackpotAmt, String(start));
});

test('a weekly-jackpot prize is pushed to the winner\'s sessions and pays once', async () => {
  const { json: session } = await control('session', { playerId: '1001' });
  const { socket: winner } = await connect({ token: session.token });
  const { json: other } = await control('session', { playerId: '1002' });
  const { socket: loser } = await connect({ token: other.token });
  const { status, json } = await control('weekly-jackpot', { playerId: '1001', rank: '2', amount: '5000000' });
  assert.equal(status, 200);
  await settle();
  assert.deepEqual(events(winner, 'GetMegaJackpotResult').map((e) => e.payload),
    [{ playerGiftId: json.playerGiftId, rank: '2', amount: '5000000' }]);
  assert.equal(events(loser, 'GetMegaJackpotResult').length, 0);

  const player = ctx.state.players.get('1001');
  const paid = ctx.state.redeems.redeem(player, json.playerGiftId);
  assert.deepEqual(paid.redeemResult[0].playerGiftAsset, [{ amount: '5000000', type: 'CHIP' }]);
  assert.equal(ctx.state.redeems.redeem(player, json.playerGiftId), null);
  assert.equal((await control('weekly-jackpot', { playerId: '1001', amount: 'lots' })).status, 400);
});

test('notices go out on order, the seeded ones without a body, and once after a first lobby join', async () => {
  const { json } = await control('session', { playerId: '1001' });
  const { socket } = await connect({ token: json.token });
  assert.equal((await control('notices')).status, 200);
  assert.equal((await control('notices', { message: [{ msgType: 'mission', detail1: 'Spin', player: {} }] })).status, 200);
  assert.equal((await control('notices', { message: 'none' })).status, 400);
  await settle();
  const [seeded, ordered] = events(socket, 'GetMessage').map((e) => e.payload);
  assert.equal(seeded.success, 'true');
  assert.deepEqual(seeded.message.map((m) => m.msgType), ['ThemeJackpot', 'MISSION', 'missionProgress']);
  assert.equal(seeded.message[0].player.fbId, '90000011');
  assert.deepEqual(ordered.message, [{ msgType: 'mission', detail1: 'Spin', player: {} }]);

  assert.equal((await control('lobby-notices', { afterMs: 50 })).status, 200);
  socket.emit('GetLobbyData', { playerId: '1001' });
  socket.emit('GetLobbyData', { playerId: '1001' });
  await settle(300);
  assert.equal((await control('lobby-notices', { afterMs: -1 })).status, 200);
  assert.equal(events(socket, 'GetMessage').length, 3, 'one more, for the first join only');
  assert.equal((await control('lobby-notices', { afterMs: 'soon' })).status, 400);
});

test('the tournament schedule, rivals\' winnings and the reward reach the room\'s sessions', async () => {
  const { json } = await control('session', { playerId: '1003', roomId: '102' });
  const { socket } = await connect({ token: json.token });
  socket.emit('GetGameData', { roomId: '102', playerId: '1003' });
  await settle();
  assert.equal((await control('tournament-winnings', { roomId: '102', winnings: { 1004: 900, 1003: 500, 1005: 100 } })).status, 200);
  assert.equal((await control('tournament-winnings', { roomId: '102', winnings: { nobody: 1 } })).status, 400);
  assert.equal((await control('tournament-schedule', { roomId: '102', startInSeconds: 10, endInSeconds: 5, rewardEndInSeconds: 20 })).status, 400);

  const stages = [
    ['before', [60, 120, 180], (t) => Date.parse(t.startDateTour) > Date.now()],
    ['running', [-60, 3900, 7500], (t) => Date.parse(t.endDateTour) - Date.now() > 3800e3],
    ['reward period', [-7200, -60, 600], (t) => Date.parse(t.endDateTour) < Date.now() && Date.parse(t.rewardEndDateTour) > Date.now()],
    ['after', [-7200, -3600, -60], (t) => Date.parse(t.rewardEndDateTour) < Date.now()],
  ];
  for (const [name, [start, end, rewardEnd], holds] of stages) {
    assert.equal((await control('tournament-schedule', { roomId: '102', startInSeconds: start, endInSeconds: end, rewardEndInSeconds: rewardEnd })).status, 200);
    await control('push');
    await settle();
    const tour = events(socket, 'GetGameData').at(-1).payload.roomTourDetail;
    assert.ok(holds(tour), `${name}: ${JSON.stringify(tour)}`);
    assert.deepEqual(tour.roomTour.rankList.map((r) => [r.playerId, r.rank, r.self]), [['1004', '1', 'false'], ['1003', '2', 'true'], ['1005', '3', 'false']]);
  }

  const reward = await control('tournament-reward', { roomId: '102' });
  assert.equal(reward.json.clients, 1);
  await settle();
  assert.deepEqual(events(socket, 'GetRoomTourReward').map((e) => e.payload.rank), ['2']);
  assert.equal((await control('tournament-schedule', { roomId: '102', clear: true })).status, 200);
});
