'use strict';
// Every request the server receives, in arrival order, with the reply it got, for tests to read
// back. Only the most recent entries are kept so that a long local run does not grow without bound.

class Recorder {
  constructor(limit = 10000) {
    this.limit = limit;
    this.entries = [];
    this.nextSeq = 1;
  }

  // The entry of a request; `replied` adds its reply once decided.
  record(exchange) {
    const entry = {
      seq: this.nextSeq++,
      method: exchange.method,
      path: exchange.path,
      query: exchange.rawQuery,
      headers: exchange.headerPairs,
      body: exchange.body,
      bodyLength: exchange.bodyBytes.length,
      peerPort: exchange.peerPort,
    };
    this.entries.push(entry);
    if (this.entries.length > this.limit) this.entries.splice(0, this.entries.length - this.limit);
    return entry;
  }

  // The reply as sent, fault included. A file's bytes are not copied: its reply has a status only.
  replied(entry, reply) {
    entry.replyStatus = reply.status;
    if (typeof reply.body === 'string') entry.replyBody = reply.body;
  }

  list(path) {
    return path ? this.entries.filter((e) => e.path === path) : this.entries.slice();
  }

  clear() {
    this.entries = [];
  }
}

module.exports = { Recorder };
