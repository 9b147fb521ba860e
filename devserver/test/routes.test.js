'use strict';
// The REST, Graph and JSON-host routes over real HTTPS, against a server in this process.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const https = require('node:https');
const os = require('node:os');
const path = require('node:path');

const { createServer } = require('../src/server');

function certDir() {
  if (process.env.QUILL_DEVSERVER_CERTS) return process.env.QUILL_DEVSERVER_CERTS;
  const dir = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'devserver-test-')), 'certs');
  execFileSync(path.join(__dirname, '..', 'make-certs.sh'), [dir]);
  return dir;
}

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
  assert.equal(reply.json.casinos[0].rooms[1].jackpot, '98765432109876543210');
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
    ['/graph/me?fields=name,friends', 200, { name: 'Gus Seed', friends: { data: [{ id: '90000001', name: 'Fiona Seed' }], summary: { total_count: 1 } } },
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
  const valid = await call('GET', '/graph/debug_token?input_token=fb-token-hana&access_token=app');
  assert.equal(valid.json.data.is_valid, true);
  assert.equal(valid.json.data.user_id, '90000003');
  const invalid = await call('GET', '/graph/debug_token?input_token=forged&access_token=app');
  assert.equal(invalid.json.data.is_valid, false);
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
