'use strict';
// The socket.io side of the stand-in server: the game's join messages ("GetLobbyData",
// "GetGameData") answered with live data, every emit a client sends recorded, and control
// operations that let tests push events, cut sessions and send raw frames.
//
// A session's CONNECT may carry {"token": access token of a login} as its auth object; a token
// that names no open session is refused (CONNECT_ERROR). A session without one is anonymous: it
// gets what every session gets, but its joins are refused. A join is answered only for the player
// of the token, and "GetGameData" only for the room that player entered (the enter-room request).
// Joined sessions get their mode's data again every push interval and on the push order.
//
// Control operations, under /_control/realtime/:
//   GET clients                 ids of the sessions open now
//   POST emit                   {"event","payload"} or {"events":[...]}, "count" times over, to every session
//   POST raw                    {"frames":[text or {"binary": base64}]} written as websocket frames
//   POST disconnect             the server ends every session ("41")
//   POST heartbeat              {"pingInterval","pingTimeout"} for sessions opened from now on
//   POST silence                the open sessions stop pinging
//   POST session                {"playerId", "roomId"?}: a login session for the player (placed in the
//                               room when given); replies {"token"}
//   POST push                   every joined session gets its mode's data now
//   POST push-interval          {"intervalMs"}: the timer of those pushes (0 stops it)
//   POST mega-jackpot           {"by": whole number, or its text}: the mega jackpot rises (or falls, a
//                               jackpot won; never below 0) by that, and every lobby session gets it now
//   POST weekly-jackpot         {"playerId", "rank", "amount"}: a weekly-jackpot prize for the player,
//                               redeemable once, pushed to the player's sessions as
//                               "GetMegaJackpotResult"; replies {"playerGiftId", "clients"}
//   POST notices                {"message": [...]}, or the seeded notices (seed/notices.json) without
//                               a body, to every session as "GetMessage"
//   POST lobby-notices          {"afterMs"}: each session that joins the lobby from now on gets the
//                               seeded notices that long after its first join (negative: none, the default)
//   POST tournament-schedule    {"roomId", "startInSeconds", "endInSeconds", "rewardEndInSeconds"} from now:
//                               the room's tournament fixed there (before, running, reward period or
//                               after it, as now falls); {"roomId", "clear": true} back to rolling periods
//   POST tournament-winnings    {"roomId", "winnings": {playerId: coins}, "pot"?}: seeded players' winnings
//                               of it, and its pot when given
//   POST tournament-reward      {"roomId"}: each of the top ten's sessions gets "GetRoomTourReward"
//                               {"rank", "winAmount"}; replies {"winners", "clients"}
//   GET emits, GET connections  what clients emitted, which sessions opened (with their query)
//   DELETE records              forgets both

const { asText, jsonReply } = require('./envelope');
const { parseJson } = require('./exchange');
const { slotGames } = require('./slot_games');

const controlArea = 'realtime/';
const recordLimit = 10000;
const maxEmitCount = 1000000;
const defaultPushIntervalMs = 5000;
function findRoom(state, roomId) {
  for (const casino of state.casinos) {
    const room = (casino.rooms ?? []).find((r) => r.roomId === roomId);
    if (room) return { casino, room };
  }
  return null;
}

// The rooms' jackpots together, moved by what the control operations ordered.
function megaJackpot(state, change) {
  const amounts = state.casinos.flatMap((c) => (c.rooms ?? []).map((r) => BigInt(r.jackpotAmount ?? '0')));
  const sum = amounts.reduce((a, b) => a + b, 0n) + change;
  const total = sum > 0n ? sum : 0n;
  return { megaJackpotAmt: total, megaJackpotDivide: [total / 2n, total / 3n, total / 6n] };
}

// The room's live data: the same tournament and theme jackpots the room's REST routes give.
function gameData(state, roomId, playerId) {
  const { rooms } = slotGames(state);
  const jackpots = rooms.themeJackpots(roomId);
  const tour = rooms.tournament(roomId, { playerId });
  return asText({
    roomId,
    sysdate: jackpots.sysdate,
    roomJackpotDetail: {
      themeJackpot1: jackpots.themeJackpot1,
      themeJackpot2: jackpots.themeJackpot2,
      themeJackpot3: jackpots.themeJackpot3,
      endDateJackpot: jackpots.endDate,
    },
    roomTourDetail: {
      roomTour: { rankList: tour.rankList, totalPlayer: tour.totalPlayer },
      startDateTour: tour.startDate,
      endDateTour: tour.endDate,
      rewardEndDateTour: tour.rewardEndDateTour,
      totalTourJackpot: tour.totalJackpot,
    },
  });
}

class Realtime {
  constructor(io, ctx, pushIntervalMs = defaultPushIntervalMs, lobbyNoticesAfterMs = -1) {
    this.io = io;
    this.ctx = ctx;
    this.lobbyNoticesAfterMs = lobbyNoticesAfterMs;
    this.emits = [];
    this.connections = [];
    this.nextSeq = 1;
    this.timer = null;
    this.megaJackpotChange = 0n;
    io.use((socket, next) => this.checkToken(socket, next));
    io.on('connection', (socket) => this.onConnection(socket));
    this.setPushInterval(pushIntervalMs);
  }

  // The handshake's token, when there is one, must name an open session.
  checkToken(socket, next) {
    const token = socket.handshake.auth?.token;
    if (token === undefined) return next();
    const player = typeof token === 'string' ? this.ctx.state.playerForAuthorization(token) : null;
    if (!player) {
      this.ctx.log('socket.io: join refused, the token names no session');
      return next(new Error('invalid session token'));
    }
    socket.data.playerId = player.playerId;
    return next();
  }

  setPushInterval(ms) {
    if (this.timer) clearInterval(this.timer);
    this.timer = ms > 0 ? setInterval(() => this.pushAll(), ms) : null;
    this.timer?.unref();
  }

  close() {
    this.setPushInterval(0);
  }

  record(list, entry) {
    list.push({ seq: this.nextSeq++, ...entry });
    if (list.length > recordLimit) list.splice(0, list.length - recordLimit);
  }

  onConnection(socket) {
    this.record(this.connections, { sid: socket.id, query: { ...socket.handshake.query }, playerId: socket.data.playerId ?? null });
    this.ctx.log(`socket.io: connected ${socket.id}`);
    socket.onAny((event, payload) => {
      this.record(this.emits, { sid: socket.id, event, payload: payload ?? null });
      this.ctx.log(`socket.io: ${socket.id} emitted ${event}`);
      this.answer(socket, event, payload ?? {});
    });
    socket.on('disconnect', (reason) => this.ctx.log(`socket.io: ${socket.id} disconnected (${reason})`));
  }

  // Why the join may not be answered, or null: the session must be the named player's.
  joinRefusal(socket, payload) {
    if (!socket.data.playerId) return 'the session has no token';
    if (String(payload.playerId ?? '') !== socket.data.playerId) return `it names player ${payload.playerId}, the token ${socket.data.playerId}`;
    return null;
  }

  answer(socket, event, payload) {
    if (event !== 'GetLobbyData' && event !== 'GetGameData') return;
    const refusal = this.joinRefusal(socket, payload);
    if (refusal) return this.ctx.log(`socket.io: ${event} of ${socket.id} refused: ${refusal}`);
    if (event === 'GetLobbyData') {
      socket.data.join = { mode: 'lobby' };
      this.scheduleLobbyNotices(socket);
    } else {
      const roomId = String(payload.roomId ?? '');
      const entered = slotGames(this.ctx.state).rooms.presence.get(socket.data.playerId);
      if (roomId !== entered) return this.ctx.log(`socket.io: GetGameData for room ${roomId} refused: the player is in ${entered ?? 'no room'}`);
      socket.data.join = { mode: 'game', roomId };
    }
    this.push(socket);
  }

  // The joined mode's data to one session.
  push(socket) {
    const { state } = this.ctx;
    const join = socket.data.join;
    if (join?.mode === 'lobby') {
      socket.emit('GetMegaJackpot', asText({ megaJackpot: megaJackpot(state, this.megaJackpotChange) }));
      socket.emit('GetThemeJackpot', asText({ themeJackpotList: state.themeJackpots() }));
    } else if (join?.mode === 'game') {
      const found = findRoom(state, join.roomId);
      if (found) socket.emit('GetGameData', gameData(state, join.roomId, socket.data.playerId));
    }
  }

  // The seeded notices, once per session, the set time after its first lobby join.
  scheduleLobbyNotices(socket) {
    if (this.lobbyNoticesAfterMs < 0 || socket.data.noticesScheduled) return;
    socket.data.noticesScheduled = true;
    setTimeout(() => socket.connected && socket.emit('GetMessage', this.notices()), this.lobbyNoticesAfterMs).unref();
  }

  // A message-notice document as the realtime channel carries it; the seeded messages by default.
  notices(messages) {
    return asText({ success: true, message: messages ?? this.ctx.state.seed('notices.json')?.message ?? [] });
  }

  pushAll() {
    const joined = this.sockets().filter((s) => s.data.join);
    for (const socket of joined) this.push(socket);
    return joined.length;
  }

  // Moves the mega jackpot by {"by"} and pushes it to every lobby session.
  moveMegaJackpot(body) {
    const by = body?.by;
    const text = typeof by === 'number' && Number.isSafeInteger(by) ? String(by) : by;
    if (typeof text !== 'string' || !/^-?[0-9]{1,30}$/.test(text)) return jsonReply(400, { error: 'mega-jackpot needs {"by": a whole number}' });
    const before = megaJackpot(this.ctx.state, this.megaJackpotChange).megaJackpotAmt;
    this.megaJackpotChange = megaJackpot(this.ctx.state, this.megaJackpotChange + BigInt(text)).megaJackpotAmt - before + this.megaJackpotChange;
    const lobby = this.sockets().filter((s) => s.data.join?.mode === 'lobby');
    for (const socket of lobby) this.push(socket);
    const { megaJackpotAmt } = megaJackpot(this.ctx.state, this.megaJackpotChange);
    return jsonReply(200, { megaJackpotAmt: String(megaJackpotAmt), clients: lobby.length });
  }

  // A login session for a seeded player, as the login route opens one; placed in a room when asked.
  openSession(body) {
    const player = this.ctx.state.players.get(String(body?.playerId ?? ''));
    if (!player) return jsonReply(400, { error: 'no such player' });
    const roomId = body.roomId === undefined ? null : String(body.roomId);
    const { rooms } = slotGames(this.ctx.state);
    if (roomId !== null && !rooms.find(roomId)) return jsonReply(400, { error: 'no such room' });
    const session = this.ctx.state.openSession(player);
    if (roomId !== null) rooms.enter(player, roomId);
    return jsonReply(200, { token: session.access_token });
  }

  // The prize becomes a gift of the player's; every session of the player hears of it.
  awardWeeklyJackpot(body) {
    const player = this.ctx.state.players.get(String(body?.playerId ?? ''));
    if (!player) return jsonReply(400, { error: 'no such player' });
    if (!/^[0-9]+$/.test(String(body.amount ?? ''))) return jsonReply(400, { error: 'weekly-jackpot needs an amount of whole coins' });
    const prize = this.ctx.state.redeems.awardWeeklyJackpot(player, body.rank ?? '1', body.amount);
    const sessions = this.sockets().filter((s) => s.data.playerId === player.playerId);
    for (const socket of sessions) socket.emit('GetMegaJackpotResult', asText(prize));
    return jsonReply(200, { playerGiftId: prize.playerGiftId, clients: sessions.length });
  }

  // A room of the stand-in's, or a reply that says why not.
  tournamentRoom(body) {
    const roomId = String(body?.roomId ?? '');
    return findRoom(this.ctx.state, roomId) ? { roomId } : { refusal: jsonReply(400, { error: 'no such room' }) };
  }

  scheduleTournament(body) {
    const { roomId, refusal } = this.tournamentRoom(body);
    if (refusal) return refusal;
    const { rooms } = slotGames(this.ctx.state);
    if (body.clear === true) {
      rooms.schedule(roomId, null);
      return jsonReply(200, { ok: true });
    }
    const offsets = ['startInSeconds', 'endInSeconds', 'rewardEndInSeconds'].map((k) => body[k]);
    if (!offsets.every(Number.isFinite) || !(offsets[0] <= offsets[1] && offsets[1] <= offsets[2]))
      return jsonReply(400, { error: 'tournament-schedule needs startInSeconds <= endInSeconds <= rewardEndInSeconds' });
    rooms.schedule(roomId, { startInSeconds: offsets[0], endInSeconds: offsets[1], rewardEndInSeconds: offsets[2] });
    return jsonReply(200, { ok: true });
  }

  setTournamentWinnings(body) {
    const { roomId, refusal } = this.tournamentRoom(body);
    if (refusal) return refusal;
    const winnings = body.winnings;
    if (typeof winnings !== 'object' || winnings === null) return jsonReply(400, { error: 'tournament-winnings needs {"winnings": {playerId: coins}}' });
    for (const [playerId, coins] of Object.entries(winnings)) {
      if (!this.ctx.state.players.has(playerId)) return jsonReply(400, { error: `no such player ${playerId}` });
      if (!/^[0-9]{1,30}$/.test(String(coins))) return jsonReply(400, { error: 'winnings are whole coins' });
    }
    if (body.pot !== undefined && !/^[0-9]{1,30}$/.test(String(body.pot))) return jsonReply(400, { error: 'the pot is whole coins' });
    slotGames(this.ctx.state).rooms.setWinnings(roomId, winnings, body.pot);
    return jsonReply(200, { ok: true });
  }

  pushTournamentReward(body) {
    const { roomId, refusal } = this.tournamentRoom(body);
    if (refusal) return refusal;
    const winners = slotGames(this.ctx.state).rooms.winners(roomId);
    let clients = 0;
    for (const winner of winners) {
      for (const socket of this.sockets().filter((s) => s.data.playerId === winner.playerId)) {
        socket.emit('GetRoomTourReward', asText({ rank: winner.rank, winAmount: winner.winAmount }));
        clients += 1;
      }
    }
    return jsonReply(200, { winners, clients });
  }

  // Sessions that have joined, in the order they did.
  sockets() {
    return [...this.io.sockets.sockets.values()];
  }

  // Operations under /_control/realtime/; null when the name is none of them.
  control(method, operation, body) {
    const route = `${method} ${operation}`;
    switch (route) {
      case 'GET clients':
        return jsonReply(200, { clients: this.sockets().map((s) => s.id) });
      case 'POST emit': {
        // {"event", "payload"} or {"events": [{"event", "payload"}...]}, sent "count" times over
        const events = Array.isArray(body?.events) ? body.events : [body ?? {}];
        if (!events.every((e) => typeof e?.event === 'string')) return jsonReply(400, { error: 'every event needs a name' });
        const count = Number.isInteger(body.count) && body.count > 0 ? Math.min(body.count, maxEmitCount) : 1;
        const started = process.hrtime.bigint();
        for (let i = 0; i < count; i++) for (const e of events) this.io.emit(e.event, e.payload ?? null);
        const ms = Number(process.hrtime.bigint() - started) / 1e6;
        return jsonReply(200, { clients: this.sockets().length, count, ms });
      }
      case 'POST raw': {
        // {"frames": [text, or {"binary": base64}]}, written as websocket frames as they are
        if (!Array.isArray(body?.frames)) return jsonReply(400, { error: 'raw needs {"frames": [...]}' });
        for (const socket of this.sockets()) {
          for (const frame of body.frames) {
            const binary = typeof frame?.binary === 'string';
            socket.conn.transport.socket.send(binary ? Buffer.from(frame.binary, 'base64') : String(frame), { binary });
          }
        }
        return jsonReply(200, { clients: this.sockets().length });
      }
      case 'POST heartbeat': {
        // The ping timing offered to sessions opened from now on.
        const { pingInterval, pingTimeout } = body ?? {};
        if (!(pingInterval > 0 && pingTimeout > 0)) return jsonReply(400, { error: 'heartbeat needs pingInterval and pingTimeout' });
        Object.assign(this.io.engine.opts, { pingInterval, pingTimeout });
        return jsonReply(200, { ok: true });
      }
      case 'POST silence': {
        // The open sessions stop pinging and stop expecting pongs, as a server that hung would.
        // This reaches into engine.io's session object, which has no public switch for it.
        const clients = this.sockets();
        for (const { conn } of clients) {
          const sendPacket = conn.sendPacket.bind(conn);
          conn.sendPacket = (type, ...rest) => (type === 'ping' ? undefined : sendPacket(type, ...rest));
          conn.resetPingTimeout = () => {};
          clearTimeout(conn.pingTimeoutTimer);
        }
        return jsonReply(200, { clients: clients.length });
      }
      case 'POST session':
        return this.openSession(body);
      case 'POST weekly-jackpot':
        return this.awardWeeklyJackpot(body);
      case 'POST push':
        return jsonReply(200, { clients: this.pushAll() });
      case 'POST tournament-schedule':
        return this.scheduleTournament(body);
      case 'POST tournament-winnings':
        return this.setTournamentWinnings(body);
      case 'POST tournament-reward':
        return this.pushTournamentReward(body);
      case 'POST mega-jackpot':
        return this.moveMegaJackpot(body);
      case 'POST push-interval': {
        const ms = body?.intervalMs;
        if (!(Number.isInteger(ms) && ms >= 0)) return jsonReply(400, { error: 'push-interval needs an intervalMs of 0 or more' });
        this.setPushInterval(ms);
        return jsonReply(200, { intervalMs: ms });
      }
      case 'POST notices': {
        const messages = body?.message;
        if (messages !== undefined && !Array.isArray(messages)) return jsonReply(400, { error: 'notices take {"message": [...]}' });
        this.io.emit('GetMessage', this.notices(messages));
        return jsonReply(200, { clients: this.sockets().length });
      }
      case 'POST lobby-notices': {
        const ms = body?.afterMs;
        if (!Number.isInteger(ms)) return jsonReply(400, { error: 'lobby-notices needs a whole afterMs' });
        this.lobbyNoticesAfterMs = ms;
        return jsonReply(200, { afterMs: ms });
      }
      case 'POST disconnect': {
        const clients = this.sockets();
        for (const socket of clients) socket.disconnect(true);
        return jsonReply(200, { clients: clients.length });
      }
      case 'GET emits':
        return jsonReply(200, { emits: this.emits });
      case 'GET connections':
        return jsonReply(200, { connections: this.connections });
      case 'DELETE records':
        this.emits = [];
        this.connections = [];
        return jsonReply(200, { ok: true });
      default:
        return null;
    }
  }
}

// Attaches the game's realtime events to the socket.io server and offers the control
// operations through ctx.realtimeControl(method, path after "/_control/", raw body).
function attachRealtime(io, ctx, pushIntervalMs, lobbyNoticesAfterMs) {
  const realtime = new Realtime(io, ctx, pushIntervalMs, lobbyNoticesAfterMs);
  ctx.realtimeControl = (method, operation, rawBody) => {
    if (!operation.startsWith(controlArea)) return null;
    return realtime.control(method, operation.slice(controlArea.length), rawBody ? parseJson(rawBody) : null);
  };
  return realtime;
}

module.exports = attachRealtime;
module.exports.attachRealtime = attachRealtime;
