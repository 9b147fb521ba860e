'use strict';
// Receipt validation: a purchase is granted once, by its store's order (Google Play) or
// transaction (App Store) id; posting it again answers as before without granting again. Goods
// come from the server's own catalogue by the purchase's product; the double-up wheel product
// grants a spin of its wheel instead of coins.

const { addChips, pickSegment, wheelGift } = require('./grants');

// A Google Play purchase token, an App Store receipt: the stand-in signs nothing, so it can only
// check that they are there and have the right form.
const base64 = /^[A-Za-z0-9+/]+={0,2}$/;

class Purchases {
  constructor(seed = {}, now = Date.now) {
    this.products = seed.products ?? {};
    this.doubleUpWheel = seed.doubleUpWheel ?? { productId: '', segments: [] };
    this.now = now;
    this.granted = new Map();  // "<store>:<order or transaction id>" -> the reply
    this.spins = 0;
  }

  // The reply for a valid purchase, or a text saying why it is refused.
  purchase(player, store, { productId, transactionId, purchaseTime, credential }) {
    const key = `${store}:${transactionId}`;
    const earlier = this.granted.get(key);
    if (earlier) return earlier.playerId === player.playerId ? { reply: earlier.reply } : { refused: 'transaction of another player' };
    if (!credential) return { refused: store === 'android' ? 'purchaseToken is required' : 'receiptData is required' };
    if (store === 'ios' && !base64.test(credential)) return { refused: 'receiptData is not Base64' };
    if (!/^\d+$/.test(purchaseTime)) return { refused: 'purchase time is not a number' };
    const reply = this.grant(player, productId, transactionId);
    if (!reply) return { refused: `unknown product "${productId}"` };
    this.granted.set(key, { playerId: player.playerId, reply });
    return { reply };
  }

  grant(player, productId, transactionId) {
    if (productId === this.doubleUpWheel.productId) {
      const segment = pickSegment(this.doubleUpWheel.segments, this.spins++);
      if (!segment) return null;
      addChips(player, segment.assetAmount);
      const dbupGift = wheelGift(`dbup-${transactionId}`, this.doubleUpWheel.productName, 'DBUP_ROULETTE', segment, this.now());
      return { productName: this.doubleUpWheel.productName, productPrice: this.doubleUpWheel.productPrice, playerGiftId: dbupGift.playerGiftId, dbupGift };
    }
    const product = this.products[productId];
    if (!product) return null;
    addChips(player, product.chips);
    return { productName: product.productName, productPrice: product.productPrice, playerGiftId: '' };
  }
}

module.exports = { Purchases };
