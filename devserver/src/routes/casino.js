'use strict';
// The casino and room catalogue.

const { ok } = require('../envelope');
const { authenticated } = require('./session');

module.exports = function casinoRoutes(router, state) {
  router.rest('GET', 'slot/api/casino/all/', authenticated(state, () => ok({ casinos: state.casinos })));
};
