'use strict';
// Entering and leaving a room, and the room's tournament and theme jackpots.

const { ok, fail, codes } = require('../envelope');
const { authenticated } = require('./session');
const { slotGames } = require('../slot_games');

module.exports = function roomRoutes(router, state) {
  const { rooms } = slotGames(state);
  const inRoom = (handler) => authenticated(state, (ex) =>
    rooms.find(ex.params.roomId) ? handler(ex) : fail(codes.notFound, 'No such room'));

  router.rest('POST', 'slot/api/player/room/:roomId/enter/', inRoom((ex) => {
    rooms.enter(ex.player, ex.params.roomId);
    return ok();
  }));

  router.rest('POST', 'slot/api/player/room/leave/', authenticated(state, (ex) => {
    rooms.leave(ex.player);
    return ok();
  }));

  router.rest('GET', 'slot/api/rooms/:roomId/tournament/', inRoom((ex) => {
    if (rooms.find(ex.params.roomId).room.tournament !== 'true') return fail(codes.notFound, 'No tournament in this room');
    return ok(rooms.tournament(ex.params.roomId, ex.player));
  }));

  router.rest('GET', 'slot/api/rooms/:roomId/themejackpot/', inRoom((ex) => ok(rooms.themeJackpots(ex.params.roomId))));
};
