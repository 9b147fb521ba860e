'use strict';
// The slot machine, the rooms' live data and the players' play, made once per server state from
// the seed "slots.json" and shared by the spin and room routes.

const { SlotMachine } = require('./slot_machine');
const { RoomLive } = require('./room_live');
const { PlayerPlay } = require('./player_play');

const games = new WeakMap();

function slotGames(state) {
  let found = games.get(state);
  if (!found) {
    const slots = new SlotMachine(state.seed('slots.json') ?? { paylines: [], casinos: {} });
    found = { slots, rooms: new RoomLive(state, slots), play: new PlayerPlay(slots) };
    games.set(state, found);
  }
  return found;
}

module.exports = { slotGames };
