'use strict';
// Puts the stand-in server together: one HTTPS server carrying the REST router, the JSON host,
// the Graph stand-in, the control endpoint and the socket.io endpoint.

const fs = require('node:fs');
const https = require('node:https');
const path = require('node:path');
const { Server: SocketIoServer } = require('socket.io');

const { fail, codes } = require('./envelope');
const { makeExchange, readBody } = require('./exchange');
const { Router } = require('./router');
const { Recorder } = require('./recorder');
const { Faults, transform } = require('./faults');
const control = require('./control');
const { State } = require('./state');
const jsonHostRoutes = require('./json_host');
const attachRealtime = require('./realtime');

const restBase = '/tomcat';
const jsonBase = '/json';
const routeAreas = ['account', 'auth', 'casino', 'catalogue', 'graph', 'player', 'room', 'social', 'spin', 'store'];

function send(res, reply) {
  const body = reply.body ?? '';
  res.writeHead(reply.status, { ...reply.headers, 'content-length': Buffer.byteLength(body) });
  res.end(body);
}

async function routeReply(router, exchange, log) {
  try {
    return await router.handle(exchange);
  } catch (error) {
    log(`route failed: ${exchange.method} ${exchange.path}: ${error.stack ?? error}`);
    return fail(codes.serverError, 'server error', 500);
  }
}

// Drops the connection (true: nothing is to be sent) or holds the request for the delay.
async function actOnConnection(order, req) {
  if (order.kind === 'drop') {
    req.socket.destroy();
    return true;
  }
  await new Promise((resolve) => setTimeout(resolve, order.delayMs));
  return false;
}

function makeRequestHandler(ctx) {
  return async (req, res) => {
    const exchange = makeExchange(req, await readBody(req));
    if (exchange.path.startsWith(control.prefix)) {
      send(res, control.handleControl(exchange, req.socket.remoteAddress, ctx));
      return;
    }
    const entry = ctx.recorder.record(exchange);
    const order = ctx.faults.take(exchange.method, exchange.path);
    // A drop or delay acts before the route decides, or with afterRoute once it has: the reply
    // of a decided request is then lost or late.
    const connectionFault = order?.kind === 'drop' || order?.kind === 'delay' ? order : null;
    if (connectionFault && !connectionFault.afterRoute && (await actOnConnection(connectionFault, req))) return;
    let reply = await routeReply(ctx.router, exchange, ctx.log);
    if (connectionFault?.afterRoute && (await actOnConnection(connectionFault, req))) return;
    if (order) reply = transform(order, reply);
    ctx.recorder.replied(entry, reply);
    // Query strings can carry identity tokens, so the log names the path only.
    ctx.log(`${exchange.method} ${exchange.path} -> ${reply.status}${order ? ` (fault ${order.kind})` : ''}`);
    if (!res.destroyed) send(res, reply);
  };
}

function createServer(options) {
  const log = options.quiet ? () => {} : (line) => console.log(line);
  const state = new State(options.seedDir);
  const router = new Router(restBase);
  const ctx = { state, router, recorder: new Recorder(), faults: new Faults(), log, controls: [] };
  for (const area of routeAreas) require(`./routes/${area}`)(router, state, ctx);
  jsonHostRoutes(router, options.jsonDirs, jsonBase);

  const server = https.createServer(
    {
      key: fs.readFileSync(path.join(options.certDir, 'server-key.pem')),
      cert: fs.readFileSync(path.join(options.certDir, 'server.pem')),
    },
    makeRequestHandler(ctx),
  );
  // Keep-alive connections stay open between a client's requests (the game reuses them).
  server.keepAliveTimeout = 60000;
  const io = new SocketIoServer(server, { serveClient: false });
  const realtime = attachRealtime(io, ctx, options.pushIntervalMs, options.lobbyNoticesAfterMs);
  return { server, io, ctx, realtime };
}

module.exports = { createServer, restBase, jsonBase };
