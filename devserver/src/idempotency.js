'use strict';
// Replies remembered by the request's Idempotency-Key, so that a request sent again (the game's
// retry after a lost reply, or an HTTP library re-sending on a fresh connection) is answered with
// the first reply and changes nothing a second time. A request without the header is decided
// afresh, as every request was before.
//
// Keys belong to a player; each player's most recent `limit` keys are kept, the oldest going
// first, so the memory stays bounded however long a run lasts. Only successful replies are kept:
// a refusal changed nothing, so the same key may be decided again. A key seen with another
// request (route or body) is refused rather than answered with a reply that is not its own.

const { fail, codes } = require('./envelope');

// Visible ASCII without blanks or commas: two headers of the name, which Node joins with ", ",
// never pass for one key.
const keyPattern = /^[\x21-\x2b\x2d-\x7e]{1,255}$/;

class IdempotentReplies {
  constructor(limit = 64) {
    this.limit = limit;
    this.byPlayer = new Map();  // playerId -> Map(key -> { request, reply }), oldest first
  }

  // The reply for the exchange of an authenticated player: the remembered one for a key already
  // answered, a refusal for a malformed or reused key, else the one `decide` gives.
  answer(exchange, decide) {
    const key = exchange.headers['idempotency-key'];
    if (key === undefined) return decide();
    if (!keyPattern.test(key)) return fail(codes.badRequest, 'Idempotency-Key must be 1 to 255 visible characters without commas');
    const request = `${exchange.method} ${exchange.path}\n${exchange.body}`;
    const keys = this.keysOf(exchange.player.playerId);
    const earlier = keys.get(key);
    if (earlier) return earlier.request === request ? earlier.reply : fail(codes.keyReused, 'Idempotency-Key was used for another request', 422);
    const reply = decide();
    if (isSuccess(reply)) this.remember(keys, key, { request, reply });
    return reply;
  }

  keysOf(playerId) {
    let keys = this.byPlayer.get(playerId);
    if (!keys) {
      keys = new Map();
      this.byPlayer.set(playerId, keys);
    }
    return keys;
  }

  remember(keys, key, entry) {
    keys.set(key, entry);
    if (keys.size > this.limit) keys.delete(keys.keys().next().value);
  }
}

function isSuccess(reply) {
  try {
    return JSON.parse(reply.body).success === 'true';
  } catch {
    return false;
  }
}

module.exports = { IdempotentReplies };
