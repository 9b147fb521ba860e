'use strict';
// Helpers the REST areas share: the token check of authenticated routes.

const { fail, codes } = require('../envelope');

// Wraps a handler so that it runs only for a request that carries a valid session token; the
// player is handed to it as exchange.player.
function authenticated(state, handler) {
  return (exchange) => {
    const player = state.playerForAuthorization(exchange.headers.authorization);
    if (!player) return fail(codes.unauthorized, 'Unauthorized');
    return handler({ ...exchange, player });
  };
}

module.exports = { authenticated };
