'use strict';
// What granting goods shares: coins added to the player's balance (texts, summed as BigInt) and
// the redeem-result form of a won wheel segment.

const { serverDate } = require('./player_records');

const DAY_MS = 24 * 60 * 60 * 1000;

function whole(text) {
  return /^\d+$/.test(String(text ?? '')) ? BigInt(text) : 0n;
}

function addChips(player, amount) {
  player.chips = String(whole(player.chips) + whole(amount));
}

// The segments take turns by a fixed stride, so the tests know the sequence.
function pickSegment(segments, turn) {
  return segments.length === 0 ? null : segments[(turn * 3) % segments.length];
}

function wheelGift(playerGiftId, giftName, giftTypeCode, segment, nowMs) {
  return {
    playerGiftId, sortKey: segment.sortKey, endDate: serverDate(nowMs + DAY_MS), giftName,
    playerGiftAsset: [{ amount: segment.assetAmount, type: 'CHIP' }], giftTypeCode, startDate: serverDate(nowMs),
  };
}

module.exports = { addChips, pickSegment, wheelGift, whole };
