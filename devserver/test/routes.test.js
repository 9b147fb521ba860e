'use strict';
// The REST, Graph and JSON-host routes over real HTTPS, against a server in this process.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const https = require('node:https');
const os = require('node:os');
const path = require('node:path');

const { createServer } = require('../src/server');
const { certDir } = require('./certs');
const money = require('../src/money');

const certs = certDir();
const jsonDir = fs.mkdtempSync(path.join(os.tmpdir(), 'devserver-json-'));
fs.writeFileSync(path.join(jsonDir, 'doc.js'), '{"specialDate":[]}');
const { server } = createServer({ certDir: certs, seedDir: path.join(__dirname, '..', 'seed'), jsonDirs: [jsonDir], quiet: true });
const ca = fs.readFileSync(path.join(certs, 'ca.pem'));
test.before(() => new Promise((resolve) => server.listen(0, '127.0.0.1', resolve)));
test.after(() => new Promise((resolve) => server.close(resolve)));

function call(method, target, { body = '', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    // The path goes out as written (a URL object would resolve its dot segments).
    const options = { host: '127.0.0.1', port: server.address().port, path: target, method, ca, headers };
    const req = https.request(options, (res) => {
      let text = '';
      res.on('data', (chunk) => { text += chunk; });
      res.on('end', () => {
        let json;
        try { json = JSON.parse(text); } catch { json = undefined; }
        resolve({ status: res.statusCode, headers: res.headers, text, json });
      });
    });
    req.on('error', reject);
    req.end(body);
  });
}

const form = (fields) => new URLSearchParams(fields).toString();

test('device register, login and the token check', async () => {
  const device = { username: 'test-device-7', password: 'test-device-7' };
  const register = () => call('POST', '/tomcat/slot/auth/player/register/device/', {
    body: form({ ...device, nickname: 'Default Player', playerimage: 'playerImage.png' }),
  });
  assert.deepEqual((await register()).json, { success: 'true' });
  assert.deepEqual((await register()).json, { success: 'false', code: '1002', message: 'Player already registered' });

  const wrong = await call('POST', '/tomcat/slot/auth/player/device/', { body: form({ ...device, password: 'nope' }) });
  assert.equal(wrong.json.code, '1001');

  const login = await call('POST', '/tomcat/slot/auth/player/device/', { body: form(device) });
  assert.equal(login.json.success, 'true');
  assert.equal(login.json.access_token_type, 'Bearer');
  const token = login.json.access_token;

  const casinos = '/tomcat/slot/api/casino/all/';
  const cases = [
    [{}, 'false'],
    [{ authorization: 'Bearer not-a-token' }, 'false'],
    [{ authorization: `Bearer ${token}` }, 'true'],
    [{ authorization: ` ${token}` }, 'true'],
  ];
  for (const [headers, success] of cases) {
    const reply = await call('GET', casinos, { headers });
    assert.equal(reply.json.success, success, JSON.stringify(headers));
    if (success === 'false') assert.equal(reply.json.code, '401');
  }
  const reply = await call('GET', casinos, { headers: { authorization: `Bearer ${token}` } });
  assert.equal(reply.json.casinos[0].rooms[2].jackpot, 'true');
  assert.equal(reply.json.casinos[0].rooms[2].jackpotAmount, undefined);
});

test('Facebook register and login by access token', async () => {
  const login = (token) => call('POST', `/tomcat/slot/auth/player/facebook/?fbAccessToken=${encodeURIComponent(token)}`);
  const register = (token) => call('POST', `/tomcat/slot/auth/player/register/facebook/?fbAccessToken=${encodeURIComponent(token)}`);
  assert.equal((await login('fb-token-fiona')).json.success, 'true');
  assert.equal((await register('fb-token-fiona')).json.code, '1002');
  assert.equal((await login('fb-token-gus')).json.code, '1001');
  assert.equal((await register('fb-token-gus')).json.success, 'true');
  assert.equal((await login('fb-token-gus')).json.success, 'true');
  assert.equal((await login('forged')).json.code, '1003');
});

test('the Graph stand-in answers as the Graph does', async () => {
  const cases = [
    ['/graph/me?access_token=fb-token-fiona', 200, { id: '90000001', name: 'Fiona Seed' }],
    ['/graph/me?access_token=fb-token-fiona&fields=id,email', 200, { id: '90000001', email: 'fiona@example.test' }],
    ['/graph/me/friends?access_token=fb-token-gus', 200, { data: [{ id: '90000001', name: 'Fiona Seed' }], summary: { total_count: 1 } }],
    ['/graph/me?access_token=forged', 400, { error: { message: 'Invalid OAuth access token.', type: 'OAuthException', code: 190 } }],
    ['/graph/me?fields=name,friends', 200, { id: '90000002', name: 'Gus Seed', friends: { data: [{ id: '90000001', name: 'Fiona Seed' }], summary: { total_count: 1 } } },
      { authorization: 'Bearer fb-token-gus' }],
    ['/graph/me/friends', 200, { data: [{ id: '90000001', name: 'Fiona Seed' }], summary: { total_count: 1 } }, { authorization: 'OAuth fb-token-gus' }],
    ['/graph/me?access_token=fb-token-gus', 400, { error: { message: 'Invalid OAuth access token.', type: 'OAuthException', code: 190 } },
      { authorization: 'Bearer forged' }],
    ['/graph/90000001/picture?type=large&redirect=false', 200,
      { data: { url: 'https://images.example.test/90000001.png', is_silhouette: false } }],
  ];
  for (const [target, status, json, headers] of cases) {
    const reply = await call('GET', target, { headers });
    assert.equal(reply.status, status, target);
    assert.deepEqual(reply.json, json, target);
  }
  const picture = await call('GET', '/graph/90000001/picture?type=large');
  assert.equal(picture.status, 302);
  assert.equal(picture.headers.location, 'https://images.example.test/90000001.png');
  assert.equal((await call('GET', '/graph/90000002/picture')).status, 404);
  const own = await call('GET', '/graph/90000011/picture?type=large&redirect=false');
  assert.match(own.json.data.url, /^https:\/\/[^/]+\/graph\/pictures\/blue_square\.png$/);
  const file = await call('GET', new URL(own.json.data.url).pathname);
  assert.equal(file.status, 200);
  assert.equal(file.headers['content-type'], 'image/png');
  assert.equal((await call('GET', '/graph/pictures/missing.png')).status, 404);
  assert.equal((await call('GET', '/graph/pictures/..%2Fstate.js')).status, 404);
  const valid = await call('GET', '/graph/debug_token?input_token=fb-token-hana&access_token=app');
  assert.equal(valid.json.data.is_valid, true);
  assert.equal(valid.json.data.user_id, '90000003');
  const invalid = await call('GET', '/graph/debug_token?input_token=forged&access_token=app');
  assert.equal(invalid.json.data.is_valid, false);
});

test('the Graph lists only the friends who play the game', async () => {
  const friendsOf = async (token) => (await call('GET', `/graph/me/friends?access_token=${token}`)).json.data.map((f) => f.id);
  const hanaPlays = () => call('POST', '/tomcat/slot/auth/player/register/facebook/?fbAccessToken=fb-token-hana');
  assert.ok(!(await friendsOf('fb-token-fiona')).includes('90000003'));
  assert.equal((await hanaPlays()).json.success, 'true');
  assert.ok((await friendsOf('fb-token-fiona')).includes('90000003'));
  assert.deepEqual(await friendsOf('fb-token-hana'), ['90000001']);
});

test('the JSON host serves files and nothing outside its folders', async () => {
  const cases = [
    ['/json/doc.js', 200, '{"specialDate":[]}'],
    ['/json/missing.js', 404, null],
    ['/json/%2e%2e/doc.js', 400, null],
    ['/json/a/%2E/doc.js', 400, null],
    ['/json/..%2fpackage.json', 400, null],
    ['/json/%2fetc%2fpasswd', 400, null],
  ];
  for (const [target, status, text] of cases) {
    const reply = await call('GET', target);
    assert.equal(reply.status, status, target);
    if (text !== null) assert.equal(reply.text, text, target);
  }
});

test('each request record carries the reply served, a file by its status only', async () => {
  await call('DELETE', '/_control/requests');
  const refused = await call('GET', '/tomcat/slot/api/casino/all/');
  const file = await call('GET', '/json/doc.js');
  const { requests } = (await call('GET', '/_control/requests')).json;
  assert.deepEqual(requests.map((r) => [r.path, r.replyStatus, r.replyBody]), [
    ['/tomcat/slot/api/casino/all/', refused.status, refused.text],
    ['/json/doc.js', file.status, undefined],
  ]);
});

test('the catalogue routes answer a signed-in player with every value a text', async () => {
  const device = { username: 'seed-device-0001', password: 'seed-device-0001' };
  const login = await call('POST', '/tomcat/slot/auth/player/device/', { body: form(device) });
  const headers = { authorization: `Bearer ${login.json.access_token}` };
  const scalarsAreText = (value) => (Array.isArray(value) || (value && typeof value === 'object')
    ? Object.values(value).every(scalarsAreText) : typeof value === 'string');
  const cases = [
    ['/tomcat/slot/api/assetbundle/android/1.0.1/', (j) => j.gameConfig.base_casino_configs[0].asset_bundle_name === 'golden_quill'],
    ['/tomcat/slot/api/asset/all/', (j) => j.assets.CHIP.name === 'Coins'],
    ['/tomcat/slot/api/casino/1/icons/', (j) => j.normal.length === 5],
    ['/tomcat/slot/api/products/android/', (j) => j.piggyBank.length === 1 && j.chip[2].subAssetTypeCode.length === 2],
    ['/tomcat/slot/api/products/item/', (j) => j.products.length === 2],
    ['/tomcat/slot/api/products/android/special/', (j) => j.special.endDate > j.sysDate],
    ['/tomcat/slot/api/lobby/promotion/', (j) => j.promotion[1].reActiveTimeSec === undefined],
    ['/tomcat/slot/api/themejackpot/all/', (j) => j.themeJackpotList[1].casino === '2'],
    ['/tomcat/slot/api/casino/2/', (j) => j.casinoAssetBundlePath === 'bundles/silver_lantern' && j.reel.length === 5],
    ['/tomcat/slot/api/rooms/101/game/', (j) => j.scatter[0].qty === '3'],
  ];
  for (const [target, fits] of cases) {
    assert.equal((await call('GET', target)).json.code, '401', target);
    const reply = await call('GET', target, { headers });
    assert.equal(reply.json.success, 'true', target);
    assert.ok(scalarsAreText(reply.json) && fits(reply.json), `${target}: ${reply.text}`);
  }
  const refused = [
    '/tomcat/slot/api/assetbundle/android/9.9.9/', '/tomcat/slot/api/casino/7/icons/', '/tomcat/slot/api/products/ios/special/',
    '/tomcat/slot/api/rooms/999/game/',
  ];
  for (const target of refused) assert.equal((await call('GET', target, { headers })).json.code, '404', target);
  const image = await call('GET', '/tomcat/slot/files/promotion/welcome_banner.png');
  assert.equal(image.status, 200);
  assert.ok(image.text.startsWith('\x89PNG') || image.text.includes('PNG'));
  assert.equal((await call('GET', '/tomcat/slot/files/promotion/..%2fcasinos.json')).status, 400);
  for (const [name, type] of [['welcome_popup_bg.jpg', 'image/jpeg'], ['welcome_theme.wav', 'audio/wav']]) {
    const file = await call('GET', `/tomcat/slot/files/promotion/${name}`);
    assert.equal(file.status, 200, name);
    assert.equal(file.headers['content-type'], type, name);
    assert.ok(file.text.length > 0, name);
  }
  assert.ok((await call('GET', '/tomcat/slot/files/promotion/welcome_theme.wav')).text.startsWith('RIFF'));
  assert.equal((await call('GET', '/tomcat/slot/files/promotion/welcome_theme.exe')).status, 400);
});

test('a bet sent again with its Idempotency-Key is answered as first decided and debited once', async () => {
  const device = await call('POST', '/tomcat/slot/auth/player/device/', { body: form({ username: 'seed-device-0001', password: 'seed-device-0001' }) });
  const facebook = await call('POST', '/tomcat/slot/auth/player/facebook/?fbAccessToken=fb-token-fiona');
  const auth = { seed: `Bearer ${device.json.access_token}`, fiona: `Bearer ${facebook.json.access_token}` };
  const chips = async (who) => {
    const info = await call('GET', '/tomcat/slot/api/player/?roomId=101', { headers: { authorization: auth[who] } });
    return money.parse(info.json.assets[0].amount);
  };
  // What a decided spin took from the coins: its bet less its wins, jackpot and level-up chips.
  const paidIn = (reply) => [reply.payAmount, reply.extraPayAmount, reply.bonus?.totalReward ?? '0', reply.themeJackpot?.amount ?? '0',
    ...reply.levelUpGifts.map((gift) => gift.assets[0].amount)].reduce((sum, amount) => sum + money.parse(amount), 0n);
  const cost = (reply) => money.parse(reply.betAmount) * 25n - paidIn(reply);
  const cases = [
    { what: 'the same key twice', sends: [['seed', 'key-a'], ['seed', 'key-a']], codes: ['', ''], decisions: 1 },
    { what: 'two keys', sends: [['seed', 'key-b'], ['seed', 'key-c']], codes: ['', ''], decisions: 2 },
    { what: 'no key', sends: [['seed'], ['seed']], codes: ['', ''], decisions: 2 },
    { what: 'one key of two players', sends: [['seed', 'key-d'], ['fiona', 'key-d']], codes: ['', ''], decisions: 2 },
    { what: 'the key of another bet', sends: [['seed', 'key-e'], ['seed', 'key-e', '200']], codes: ['', '422'], decisions: 1 },
    { what: 'a malformed key', sends: [['seed', 'two, keys'], ['seed', 'x'.repeat(256)]], codes: ['400', '400'], decisions: 0 },
  ];
  for (const c of cases) {
    const before = { seed: await chips('seed'), fiona: await chips('fiona') };
    const spent = { seed: 0n, fiona: 0n };
    const replies = [];
    for (const [who, key, betAmount = '100'] of c.sends) {
      const headers = { authorization: auth[who], ...(key === undefined ? {} : { 'idempotency-key': key }) };
      const reply = await call('POST', '/tomcat/slot/api/101/game/bet/', { body: JSON.stringify({ lineNum: '25', betAmount, freeSpin: 'false' }), headers });
      if (reply.json.success === 'true' && !replies.some((r) => r.json.betLogId === reply.json.betLogId)) spent[who] += cost(reply.json);
      replies.push(reply);
    }
    assert.deepEqual(replies.map((r) => r.json.code ?? ''), c.codes, c.what);
    assert.equal(new Set(replies.map((r) => r.json.betLogId).filter(Boolean)).size, c.decisions, c.what);
    if (c.decisions === 1 && c.codes[1] === '') assert.equal(replies[1].text, replies[0].text, c.what);
    for (const who of ['seed', 'fiona']) assert.equal(await chips(who), before[who] - spent[who], `${c.what}: ${who}`);
  }
});

test('the player-state and special-sale controls change what the next refreshes answer', async () => {
  const device = { username: 'test-device-controls', password: 'test-device-controls' };
  await call('POST', '/tomcat/slot/auth/player/register/device/', { body: form({ ...device, nickname: 'Controlled', playerimage: 'p.png' }) });
  const login = await call('POST', '/tomcat/slot/auth/player/device/', { body: form(device) });
  const headers = { authorization: `Bearer ${login.json.access_token}` };
  const player = await call('GET', '/tomcat/slot/api/player/', { headers });
  const control = (operation, body) => call('POST', `/_control/${operation}`, { body: JSON.stringify(body) });

  const changed = await control('player/state', {
    playerId: player.json.playerId, freeWheels: 5, unreadMessages: 2, claimableMissions: 3, piggyBankAmt: '1200',
  });
  assert.equal(changed.status, 200);
  const inbox = (await call('GET', '/tomcat/slot/api/player/inbox/', { headers })).json;
  assert.equal(inbox.roulette.amount, '5');
  assert.equal(inbox.inbox.length, 2);
  const info = (await call('GET', '/tomcat/slot/api/player/', { headers })).json;
  assert.equal(info.unreadMsgAmount, '2');
  assert.equal(info.playerPiggyBankAmt, '1200');
  const missions = (await call('GET', '/tomcat/slot/api/player/mission/', { headers })).json;
  assert.equal(missions.daily.filter((m) => m.claimBtn === 'true').length, 3);

  assert.equal((await control('player/state', { playerId: player.json.playerId, freeWheels: -1 })).status, 400);
  assert.equal((await control('player/state', { playerId: 'nobody' })).status, 404);

  const saleEnd = async () => {
    const sale = (await call('GET', '/tomcat/slot/api/products/android/special/', { headers })).json;
    return Date.parse(sale.special.endDate.replace(' ', 'T') + 'Z') - Date.parse(sale.sysDate.replace(' ', 'T') + 'Z');
  };
  assert.equal((await control('special-sale', { hoursLeft: 0 })).status, 200);
  assert.ok((await saleEnd()) <= 0);
  assert.equal((await control('special-sale', { hoursLeft: 'soon' })).status, 400);
  assert.equal((await control('special-sale', { hoursLeft: 48 })).status, 200);
  assert.ok((await saleEnd()) > 0);
});

test('the chips control sets a player\'s coins, paid chips none, and refuses what names no player or amount', async () => {
  const facebook = await call('POST', '/tomcat/slot/auth/player/facebook/?fbAccessToken=fb-token-fiona');
  const headers = { authorization: `Bearer ${facebook.json.access_token}` };
  const set = await call('POST', '/_control/player/chips', { body: JSON.stringify({ playerId: '1002', chips: '1234.5' }) });
  assert.equal(set.status, 200);
  const info = await call('GET', '/tomcat/slot/api/player/?roomId=101', { headers });
  const chips = info.json.assets.filter((a) => a.typeCode === 'CHIP').map((a) => a.amount);
  assert.deepEqual(chips, ['1234.5', '0']);
  for (const body of [{ playerId: '9999', chips: '1' }, { playerId: '1002', chips: '-1' }, { playerId: '1002', chips: 5 }, {}]) {
    assert.equal((await call('POST', '/_control/player/chips', { body: JSON.stringify(body) })).status, 400, JSON.stringify(body));
  }
});

test('ordered reels are played in order until the control forgets them', async () => {
  const device = await call('POST', '/tomcat/slot/auth/player/device/', { body: form({ username: 'seed-device-0001', password: 'seed-device-0001' }) });
  const headers = { authorization: `Bearer ${device.json.access_token}` };
  const reels = (first) => [[first, '1', '1'], ['2', '2', '2'], ['3', '4', '5'], ['6', '7', '8'], ['1', '2', '3']];
  const order = (r) => call('POST', '/_control/spin/reels', { body: JSON.stringify({ reels: r }) });
  const spin = async () => (await call('POST', '/tomcat/slot/api/101/game/bet/', { body: JSON.stringify({ lineNum: '1', betAmount: '100', freeSpin: 'false' }), headers })).json;
  assert.equal((await order(reels('4'))).status, 200);
  assert.equal((await order(reels('5'))).status, 200);
  assert.deepEqual((await spin()).reel[0].line, ['4', '1', '1']);
  assert.equal((await call('DELETE', '/_control/spin/reels')).status, 200);
  await order(reels('6'));
  assert.deepEqual((await spin()).reel[0].line, ['6', '1', '1']);
});

test('the seeded players sign in by device, Facebook and Apple and keep their names as seeded', async () => {
  const device = (name) => call('POST', '/tomcat/slot/auth/player/device/', { body: form({ username: name, password: name }) });
  const cases = [
    [device('seed-device-0003'), '1003', 'Abcdefghijklmnopqrstuvwxy'],
    [device('seed-device-0004'), '1004', '<b>Bold</b> <color=red>Red</color>'],
    [device('seed-device-0005'), '1005', 'Tab\tNew\nLine'],
    [call('POST', '/tomcat/slot/auth/player/facebook/?fbAccessToken=fb-token-fiona'), '1002', 'Fiona Seed'],
    [call('POST', '/tomcat/slot/auth/player/ios/?identityToken=apple-identity-token-seeded'), '1006', 'Apple Seed'],
  ];
  for (const [login, playerId, nickname] of cases) {
    const session = (await login).json;
    assert.equal(session.success, 'true', playerId);
    const profile = await call('GET', '/tomcat/slot/api/player/profile/', { headers: { authorization: `Bearer ${session.access_token}` } });
    assert.equal(profile.json.playerId, playerId);
    assert.equal(profile.json.nickname, nickname);
  }
  const long = (await call('GET', '/tomcat/slot/api/player/profile/', {
    headers: { authorization: `Bearer ${(await device('seed-device-0003')).json.access_token}` },
  })).json;
  assert.equal(long.chips, '123456789');
  assert.equal(long.statistics.totalSpin, '');
  assert.equal((await call('POST', '/tomcat/slot/auth/player/register/ios/?identityToken=apple-identity-token-seeded')).json.code, '1002');
});

test('the rankings: the two winners of the week, an own weekly row ranked "0", four friends ranked 1 to 4, the pot split as amounts', async () => {
  const login = await call('POST', '/tomcat/slot/auth/player/device/', { body: form({ username: 'seed-device-0021', password: 'seed-device-0021' }) });
  const ranking = (await call('POST', '/tomcat/slot/api/player/rank/', { headers: { authorization: `Bearer ${login.json.access_token}` } })).json;
  assert.deepEqual(ranking.weekRank.map((r) => [r.playerId, r.rank, r.totalGainAmount]), [['1002', '1', '2500000'], ['1001', '2', '1500000']]);
  assert.deepEqual([ranking.selfWeekRank.playerId, ranking.selfWeekRank.rank, ranking.selfWeekRank.totalGainAmount], ['1021', '0', '0']);
  assert.deepEqual(ranking.friendRank.map((r) => [r.nickname, r.rank]), [['Rita Rank', '1'], ['Sam Rank', '2'], ['Tia Rank', '3'], ['Uma Rank', '4']]);
  assert.equal(ranking.selfFriendRank.rank, '1');
  assert.deepEqual(ranking.megaJackpot.megaJackpotDivide, ['25000000', '12500000', '7500000', '3500000', '1500000']);
});

test('a rename takes a name and refuses a blank one', async () => {
  const session = (await call('POST', '/tomcat/slot/auth/player/device/', { body: form({ username: 'seed-device-0004', password: 'seed-device-0004' }) })).json;
  const headers = { authorization: `Bearer ${session.access_token}` };
  const rename = (nickname) => call('PUT', '/tomcat/slot/api/player/update/', { body: JSON.stringify({ nickname }), headers });
  const nickname = async () => (await call('GET', '/tomcat/slot/api/player/profile/', { headers })).json.nickname;
  for (const blank of ['', '   ', '\t\n']) {
    assert.equal((await rename(blank)).json.success, 'false', JSON.stringify(blank));
  }
  assert.equal(await nickname(), '<b>Bold</b> <color=red>Red</color>');
  assert.equal((await rename('Quill Winner')).json.success, 'true');
  assert.equal(await nickname(), 'Quill Winner');
  assert.equal((await rename('<b>Bold</b> <color=red>Red</color>')).json.success, 'true');
});
