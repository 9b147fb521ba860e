'use strict';
// Store receipts: Google Play and App Store purchases validated and granted once.

const { ok, fail, codes } = require('../envelope');
const { authenticated } = require('./session');

function bodyMember(exchange, name) {
  const body = exchange.json();
  return body !== null && typeof body === 'object' && typeof body[name] === 'string' ? body[name] : '';
}

module.exports = function storeRoutes(router, state) {
  const receipt = (store, credentialName) => authenticated(state, (ex) => {
    const { productId, transactionId, purchaseTime } = ex.params;
    const outcome = state.purchases.purchase(ex.player, store, { productId, transactionId, purchaseTime, credential: bodyMember(ex, credentialName) });
    return outcome.reply ? ok(outcome.reply) : fail(codes.badRequest, outcome.refused);
  });
  router.rest('POST', 'slot/api/products/android/:productId/:transactionId/:purchaseTime/purchase/', receipt('android', 'purchaseToken'));
  router.rest('POST', 'slot/api/products/ios/:productId/:transactionId/:purchaseTime/purchase/', receipt('ios', 'receiptData'));
};
