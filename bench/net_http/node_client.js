'use strict';
// The same requests as http_bench.cpp, made with Node's own HTTPS client over one kept-alive
// connection, one at a time. Prints the rate as "node requests/s: N".
//   node node_client.js BASE_URL CA_FILE [SECONDS]

const fs = require('node:fs');
const https = require('node:https');

const [baseUrl, caFile, seconds = '2'] = process.argv.slice(2);
const agent = new https.Agent({ keepAlive: true, maxSockets: 1, ca: fs.readFileSync(caFile) });
const url = `${baseUrl}/graph/me?access_token=fb-token-fiona`;

function get() {
  return new Promise((resolve, reject) => {
    https.get(url, { agent }, (res) => {
      res.on('data', () => {});
      res.on('end', () => (res.statusCode === 200 ? resolve() : reject(new Error(`status ${res.statusCode}`))));
    }).on('error', reject);
  });
}

async function main() {
  for (let i = 0; i < 200; i++) await get();
  const until = process.hrtime.bigint() + BigInt(Number(seconds) * 1e9);
  const start = process.hrtime.bigint();
  let count = 0;
  while (process.hrtime.bigint() < until) {
    await get();
    count += 1;
  }
  const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  console.log(`node requests/s: ${(count / elapsed).toFixed(0)}`);
  agent.destroy();
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
