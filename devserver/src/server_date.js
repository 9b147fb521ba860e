'use strict';
// Server date-time texts as the REST replies and the realtime events carry them:
// "yyyy-MM-dd HH:mm:ss" in UTC.

const dayMs = 24 * 3600 * 1000;

function dateText(ms) {
  return new Date(ms).toISOString().replace('T', ' ').slice(0, 19);
}

module.exports = { dayMs, dateText };
