'use strict';
// The control endpoint tests use to order faults and read what the server received. It answers
// loopback peers only, whatever address the server listens on.

const { jsonReply } = require('./envelope');
const { parseJson } = require('./exchange');

const prefix = '/_control/';

function isLoopback(address) {
  if (typeof address !== 'string') return false;
  const plain = address.startsWith('::ffff:') ? address.slice(7) : address;
  return plain === '::1' || /^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$/.test(plain);
}

// Operations the route areas add (ctx.controls): each answers its own or gives null.
function areaControl(exchange, ctx) {
  const operation = exchange.path.slice(prefix.length);
  const body = exchange.body ? parseJson(exchange.body) : null;
  for (const control of ctx.controls ?? []) {
    const reply = control(exchange.method, operation, body);
    if (reply) return reply;
  }
  return null;
}

function handleControl(exchange, remoteAddress, ctx) {
  if (!isLoopback(remoteAddress)) return jsonReply(403, { error: 'the control endpoint answers loopback peers only' });
  const route = `${exchange.method} ${exchange.path.slice(prefix.length)}`;
  switch (route) {
    case 'GET ping':
      return jsonReply(200, { ok: true });
    case 'POST faults': {
      const error = ctx.faults.add(parseJson(exchange.body));
      return error ? jsonReply(400, { error }) : jsonReply(200, { ok: true });
    }
    case 'DELETE faults':
      ctx.faults.clear();
      return jsonReply(200, { ok: true });
    case 'GET requests':
      return jsonReply(200, { requests: ctx.recorder.list(exchange.query.get('path')) });
    case 'DELETE requests':
      ctx.recorder.clear();
      return jsonReply(200, { ok: true });
    default:
      return (
        ctx.realtimeControl?.(exchange.method, exchange.path.slice(prefix.length), exchange.body) ??
        areaControl(exchange, ctx) ??
        jsonReply(404, { error: `no control operation ${route}` })
      );
  }
}

module.exports = { prefix, isLoopback, handleControl };
