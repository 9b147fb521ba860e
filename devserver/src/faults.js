'use strict';
// Fault orders per route: the next matching requests get the fault instead of (or on top of)
// their normal reply. An order matches by method ("*" for any) and exact path, and lasts for
// `times` requests (0: until cleared). A drop or delay acts before the route runs unless the
// order says afterRoute: then the request is decided and only its reply is lost or late.

const { jsonReply } = require('./envelope');

const kinds = new Set(['drop', 'delay', 'empty', 'fail', 'bool_success', 'status_500', 'body']);

function validate(order) {
  if (!order || typeof order !== 'object') return 'a fault order is a JSON object';
  if (!kinds.has(order.kind)) return `kind must be one of ${[...kinds].join(', ')}`;
  if (typeof order.path !== 'string' || !order.path.startsWith('/')) return 'path must start with "/"';
  if (order.times !== undefined && !(Number.isInteger(order.times) && order.times >= 0)) {
    return 'times must be a whole number, 0 for until cleared';
  }
  if (order.kind === 'delay' && !(Number.isInteger(order.delayMs) && order.delayMs >= 0)) {
    return 'a delay needs delayMs';
  }
  if (order.kind === 'body' && typeof order.body !== 'string') return 'a body fault needs the body text';
  if (order.afterRoute !== undefined && typeof order.afterRoute !== 'boolean') return 'afterRoute must be a boolean';
  if (order.afterRoute && !['drop', 'delay'].includes(order.kind)) return 'afterRoute belongs to a drop or delay';
  return null;
}

function replyObject(reply) {
  try {
    const object = JSON.parse(reply.body);
    return object !== null && typeof object === 'object' && !Array.isArray(object) ? object : {};
  } catch {
    return {};
  }
}

// The reply as the fault makes it; drop and delay act on the connection, not on the reply.
function transform(order, reply) {
  switch (order.kind) {
    case 'empty':
      return { status: 200, headers: {}, body: '' };
    case 'fail':
      return jsonReply(200, { success: 'false', code: String(order.code ?? ''), message: String(order.message ?? '') });
    case 'bool_success':
      return jsonReply(reply.status, { ...replyObject(reply), success: true });
    case 'status_500':
      return jsonReply(500, { ...replyObject(reply), success: 'true' });
    case 'body':
      return { status: 200, headers: { 'content-type': 'application/json; charset=utf-8' }, body: order.body };
    default:
      return reply;
  }
}

class Faults {
  constructor() {
    this.orders = [];
  }

  // Returns an error text for a malformed order.
  add(order) {
    const error = validate(order);
    if (error) return error;
    this.orders.push({ method: '*', times: 1, ...order, used: 0 });
    return null;
  }

  // The order that applies to this request, counting it as used.
  take(method, path) {
    const index = this.orders.findIndex((o) => o.path === path && (o.method === '*' || o.method === method));
    if (index < 0) return null;
    const order = this.orders[index];
    order.used += 1;
    if (order.times !== 0 && order.used >= order.times) this.orders.splice(index, 1);
    return order;
  }

  clear() {
    this.orders = [];
  }
}

module.exports = { Faults, transform };
