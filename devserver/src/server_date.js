'use strict';
// The server's date-time text: "yyyy-MM-dd HH:mm:ss" in UTC.

function serverDate(ms) {
  return new Date(ms).toISOString().slice(0, 19).replace('T', ' ');
}

module.exports = { serverDate };
