'use strict';
// The social side of a player: weekly and friends rankings, friends' profiles, recorded Facebook
// invitations and gifts sent to friends (once per friend; the gift lands in the friend's mailbox).

const { whole } = require('./grants');
const { serverDate } = require('./player_records');

const WEEK_MS = 7 * 24 * 60 * 60 * 1000;
const MONDAY_EPOCH_MS = 4 * 24 * 60 * 60 * 1000;  // 1970-01-05, a Monday

class Friends {
  constructor(state, seed = {}) {
    this.state = state;
    this.megaJackpot = seed.megaJackpot ?? null;
    this.weeklyGain = seed.weeklyGain ?? {};
    this.invitations = new Map(); // playerId -> invited Facebook ids, in order
    this.sentGifts = new Map();   // playerId -> Set of friends' Facebook ids
    this.nextGift = 1;
  }

  // The players behind the Facebook friends of a player.
  friendPlayers(player) {
    const friends = this.state.facebookUser(player.fbId)?.friends ?? [];
    return friends.map((id) => this.state.loginFacebook({ id })).filter(Boolean);
  }

  rows(players) {
    const rows = players.map((p) => ({ ...this.state.playerRecords.profile(p), totalGainAmount: this.weeklyGain[p.playerId] ?? '0', megaJackpot: '0' }));
    rows.sort((a, b) => (whole(b.totalGainAmount) > whole(a.totalGainAmount) ? 1 : whole(b.totalGainAmount) < whole(a.totalGainAmount) ? -1 : 0));
    return rows.map((row, i) => ({ ...row, rank: String(i + 1) }));
  }

  ranking(player) {
    const now = this.state.playerRecords.now();
    const weekStart = now - ((now - MONDAY_EPOCH_MS) % WEEK_MS);
    // Only players who have won this week are ranked; one who has not gets an own row ranked "0".
    const weekRank = this.rows([...this.state.players.values()].filter((p) => whole(this.weeklyGain[p.playerId] ?? '0') > 0n));
    const friendRank = this.rows([player, ...this.friendPlayers(player)]);
    const unranked = { ...this.state.playerRecords.profile(player), totalGainAmount: '0', megaJackpot: '0', rank: '0' };
    const own = (rows) => rows.find((row) => row.playerId === player.playerId) ?? unranked;
    const reply = { top5Rank: weekRank.slice(0, 5) };
    if (this.megaJackpot) reply.megaJackpot = this.megaJackpot;
    return {
      ...reply, friendRank, selfFriendRank: own(friendRank), weekRank, selfWeekRank: own(weekRank),
      weekRankDate: serverDate(weekStart).slice(0, 10), sysdate: serverDate(now), endDate: serverDate(weekStart + WEEK_MS),
    };
  }

  // A player's profile as a friend sees it, or null when no player has that Facebook id.
  profile(player, fbId) {
    const friend = this.state.loginFacebook({ id: fbId });
    if (!friend) return null;
    const fbUser = this.state.facebookUser(fbId) ?? {};
    const sent = this.giftsSentBy(player).has(fbId);
    return { ...this.state.playerRecords.profile(friend), fbName: fbUser.name, fbEmail: fbUser.email, sentGift: sent ? 'true' : 'false' };
  }

  invite(player, fbIds) {
    const invited = this.invitations.get(player.playerId) ?? [];
    this.invitations.set(player.playerId, invited);
    for (const id of fbIds) if (!invited.includes(id)) invited.push(id);
    return invited.length;
  }

  // The Facebook ids a player has sent gifts to, starting from the player's seeded `sentGifts`.
  giftsSentBy(player) {
    if (!this.sentGifts.has(player.playerId)) this.sentGifts.set(player.playerId, new Set(player.sentGifts ?? []));
    return this.sentGifts.get(player.playerId);
  }

  // 'sent', 'unknown' (no player has that Facebook id) or 'again' (already sent to that friend).
  sendGift(player, fbId) {
    const friend = this.state.loginFacebook({ id: fbId });
    if (!friend) return 'unknown';
    const sent = this.giftsSentBy(player);
    if (sent.has(fbId)) return 'again';
    sent.add(fbId);
    const n = this.nextGift++;
    this.state.playerRecords.of(friend).inbox.giftInbox.push({
      playerGiftId: `fg-${n}`, days: '7', detail: player.nickname, inboxId: String(9000 + n), content: `A gift from ${player.nickname}`,
    });
    return 'sent';
  }
}

module.exports = { Friends };
