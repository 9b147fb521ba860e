'use strict';
// What the stand-in server knows: players, casinos, the catalogue and Facebook users from the seed
// files, and the sessions it has issued. Everything lives in memory; a restart begins again from
// the seeds.
// Amounts stay texts (they can have 19 digits and more).

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const { Friends } = require('./friends');
const { PlayerRecords } = require('./player_records');
const { Purchases } = require('./purchases');
const { Redeems } = require('./redeems');

// What a newly registered account may bet with at once: enough for a few spins at every stake of
// the first casino's rooms.
const WELCOME_CHIPS = '1000000';

function readSeed(seedDir, name, fallback) {
  const file = path.join(seedDir, name);
  return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : fallback;
}

function hashPassword(password, salt = crypto.randomBytes(16)) {
  return { salt, hash: crypto.scryptSync(String(password), salt, 32, { N: 1024 }) };
}

function passwordMatches(stored, password) {
  const { hash } = hashPassword(password, stored.salt);
  return crypto.timingSafeEqual(hash, stored.hash);
}

function newToken() {
  return crypto.randomBytes(24).toString('base64url');
}

class State {
  constructor(seedDir) {
    this.players = new Map();
    this.deviceLogins = new Map();
    this.facebookLogins = new Map();
    this.appleLogins = new Map();
    this.sessions = new Map();
    this.nextPlayerId = 1;
    this.seedDir = seedDir;
    this.casinos = readSeed(seedDir, 'casinos.json', []);
    this.catalogue = readSeed(seedDir, 'catalogue.json', {});
    this.appleUsers = readSeed(seedDir, 'apple.json', []);
    const facebook = readSeed(seedDir, 'facebook.json', { appId: '', users: [] });
    this.facebookAppId = facebook.appId;
    this.facebookUsers = facebook.users;
    for (const seed of readSeed(seedDir, 'players.json', [])) this.addPlayer(seed);
    this.playerRecords = new PlayerRecords(readSeed(seedDir, 'player_state.json', {}));
    const purchases = readSeed(seedDir, 'purchases.json', {});
    this.purchases = new Purchases(this.catalogue.products, purchases, this.playerRecords);
    // The friends a free wheel spin pays for are those who play, as the Graph names them to the game.
    this.redeems = new Redeems(this.playerRecords, purchases, (player) => this.friends.friendPlayers(player).length);
    this.friends = new Friends(this, purchases);
  }

  // Each casino's theme jackpot: the jackpot amount of its first room.
  themeJackpots() {
    return this.casinos.map((casino) => ({ themeJackpot: casino.rooms?.[0]?.jackpotAmount ?? '0', casino: casino.casinoId }));
  }

  addPlayer(seed) {
    const { username, password, fbId, appleUserId, ...profile } = seed;
    const playerId = profile.playerId ?? String(this.nextPlayerId);
    this.nextPlayerId = Math.max(this.nextPlayerId, Number(playerId) + 1 || this.nextPlayerId + 1);
    const player = { ...profile, playerId, fbId: fbId ?? '' };
    this.players.set(playerId, player);
    if (username) this.deviceLogins.set(username, { playerId, password: hashPassword(password) });
    if (fbId) this.facebookLogins.set(fbId, playerId);
    if (appleUserId) this.appleLogins.set(appleUserId, playerId);
    return player;
  }

  // A new player starts with the profile of a fresh account and the welcome coins.
  registerDevice(username, password, nickname, playerImg) {
    if (this.deviceLogins.has(username)) return null;
    return this.addPlayer({ username, password, nickname, playerImg, chips: WELCOME_CHIPS });
  }

  loginDevice(username, password) {
    const login = this.deviceLogins.get(username);
    return login && passwordMatches(login.password, password) ? this.players.get(login.playerId) : null;
  }

  // A player who signs up with a Facebook account that has a picture shows it ("playerImg" "1").
  registerFacebook(fbUser) {
    if (this.facebookLogins.has(fbUser.id)) return null;
    return this.addPlayer({ nickname: fbUser.name, playerImg: fbUser.picture ? '1' : '', fbId: fbUser.id, chips: WELCOME_CHIPS });
  }

  loginFacebook(fbUser) {
    const playerId = this.facebookLogins.get(fbUser.id);
    return playerId ? this.players.get(playerId) : null;
  }

  registerApple(appleUser, nickname) {
    if (this.appleLogins.has(appleUser.userId)) return null;
    const player = this.addPlayer({ nickname, playerImg: '', chips: WELCOME_CHIPS });
    this.appleLogins.set(appleUser.userId, player.playerId);
    return player;
  }

  loginApple(appleUser) {
    const playerId = this.appleLogins.get(appleUser.userId);
    return playerId ? this.players.get(playerId) : null;
  }

  appleUserForToken(token) {
    return token ? this.appleUsers.find((u) => u.identityToken === token) ?? null : null;
  }

  // Ties an identity to a player; false when it belongs to another player already.
  bindFacebook(player, fbUser) {
    return this.bindIdentity(this.facebookLogins, fbUser.id, player, () => { player.fbId = fbUser.id; });
  }

  bindApple(player, appleUser) {
    return this.bindIdentity(this.appleLogins, appleUser.userId, player, () => {});
  }

  bindIdentity(logins, identity, player, tie) {
    const owner = logins.get(identity);
    if (owner && owner !== player.playerId) return false;
    logins.set(identity, player.playerId);
    tie();
    return true;
  }

  // A seed file of an area that reads its own (null when there is none).
  seed(name) {
    return readSeed(this.seedDir, name, null);
  }

  facebookUserForToken(token) {
    return token ? this.facebookUsers.find((u) => u.accessToken === token) ?? null : null;
  }

  facebookUser(id) {
    return this.facebookUsers.find((u) => u.id === id) ?? null;
  }

  // The login reply's token members, in the order the game's record declares them.
  openSession(player) {
    const session = {
      refresh_token_type: 'Bearer',
      access_token_type: 'Bearer',
      refresh_token: newToken(),
      access_token: newToken(),
    };
    this.sessions.set(session.access_token, player.playerId);
    return session;
  }

  // The player of an Authorization value "<token type> <access token>"; leading blanks and an
  // empty token type are accepted (the game sends " <token>" before it knows the type).
  playerForAuthorization(value) {
    const parts = String(value ?? '').trim().split(/\s+/);
    const token = parts.length === 2 ? parts[1] : parts.length === 1 ? parts[0] : '';
    const playerId = token ? this.sessions.get(token) : undefined;
    return playerId ? this.players.get(playerId) : null;
  }
}

module.exports = { State };
