'use strict';
// Receipt validation: a purchase is granted once, by its store's order (Google Play) or
// transaction (App Store) id; posting it again answers as before without granting again. The
// server sells one catalogue, the one its catalogue route serves: a purchase grants what its
// product's record says — its main asset (coins, VIP points or a booster kind) by `assetTypeCode`
// and `assetAmount`, plus `vpAmount` VIP points — and a product of the `dbUpRoulette` list grants a
// spin of the double-up wheel instead. A product of the `piggyBank` list breaks the player's piggy
// bank: its record says 0 coins, the purchase pays out the bank's savings and VIP points and
// empties it.

const { addChips, pickSegment, wheelGift, whole } = require('./grants');

// A Google Play purchase token, an App Store receipt: the stand-in signs nothing, so it can only
// check that they are there and have the right form.
const base64 = /^[A-Za-z0-9+/]+={0,2}$/;

// Every product of the catalogue's lists by id, with the list it is in.
function productsById(catalogueProducts) {
  const byId = new Map();
  for (const [list, records] of Object.entries(catalogueProducts ?? {})) {
    if (!Array.isArray(records)) continue;
    for (const record of records) if (record?.id && !byId.has(record.id)) byId.set(record.id, { list, record });
  }
  return byId;
}

class Purchases {
  // `records` keeps the players' VIP points and booster holdings.
  constructor(catalogueProducts = {}, seed = {}, records = null, now = Date.now) {
    this.products = productsById(catalogueProducts);
    this.doubleUpSegments = seed.doubleUpWheel?.segments ?? [];
    this.records = records;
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
    const product = this.products.get(productId);
    if (!product) return null;
    const { list, record } = product;
    const sold = { productName: record.name ?? '', productPrice: record.price ?? '' };
    if (list === 'dbUpRoulette') {
      const segment = pickSegment(this.doubleUpSegments, this.spins++);
      if (!segment) return null;
      addChips(player, segment.assetAmount);
      this.grantAsset(player, 'VIPPT', record.vpAmount);
      const dbupGift = wheelGift(`dbup-${transactionId}`, sold.productName, 'DBUP_ROULETTE', segment, this.now());
      return { ...sold, playerGiftId: dbupGift.playerGiftId, dbupGift };
    }
    if (list === 'piggyBank' && this.records) {
      const bank = this.records.breakPiggyBank(player);
      addChips(player, bank.chipAmount);
      this.grantAsset(player, 'VIPPT', bank.vpAmount);
      return { ...sold, playerGiftId: '' };
    }
    this.grantAsset(player, record.assetTypeCode, record.assetAmount);
    this.grantAsset(player, 'VIPPT', record.vpAmount);
    return { ...sold, playerGiftId: '' };
  }

  grantAsset(player, typeCode, amount) {
    if (whole(amount) === 0n) return;
    if (typeCode === 'CHIP') return addChips(player, amount);
    if (!this.records) return;
    if (typeCode === 'VIPPT') return this.records.addVipPoints(player, amount);
    this.records.addHolding(player, typeCode, amount);
  }
}

module.exports = { Purchases };
