'use strict';
// The bursts of socketio_bench.cpp received with Node's own socket.io client: from asking the
// server for a burst to the burst's last event handled. Prints {"eventsPerSecond": N}.
//   node node_client.js BASE_URL CA_FILE EVENT BURST ROUNDS

const fs = require('node:fs');
const https = require('node:https');
const path = require('node:path');
const { io } = require(path.join(__dirname, '../../devserver/node_modules/socket.io-client'));

const [baseUrl, caFile, event, burstText, roundsText] = process.argv.slice(2);
const burst = Number(burstText);
const rounds = Number(roundsText);
const ca = fs.readFileSync(caFile);
const payload = JSON.parse(fs.readFileSync(path.join(__dirname, 'payloads.json'), 'utf8'))[event];

function order() {
  const body = JSON.stringify({ event, payload, count: burst });
  return new Promise((resolve, reject) => {
    const req = https.request(`${baseUrl}/_control/realtime/emit`, { method: 'POST', ca }, (res) => {
      res.resume();
      res.on('end', () => (res.statusCode === 200 ? resolve() : reject(new Error(`emit order: ${res.statusCode}`))));
    });
    req.on('error', reject);
    req.end(body);
  });
}

// Resolves once a burst of events has reached the handler.
function receive(socket) {
  return new Promise((resolve) => {
    let left = burst;
    const handler = (data) => {
      if (typeof data === 'object' && --left === 0) {
        socket.off(event, handler);
        resolve();
      }
    };
    socket.on(event, handler);
  });
}

async function main() {
  const socket = io(baseUrl, { transports: ['websocket'], ca, reconnection: false });
  await new Promise((resolve, reject) => {
    socket.once('connect', resolve);
    socket.once('connect_error', reject);
  });
  const started = process.hrtime.bigint();
  for (let i = 0; i < rounds; i++) await Promise.all([receive(socket), order()]);
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  console.log(JSON.stringify({ eventsPerSecond: (rounds * burst) / seconds }));
  socket.close();
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
