'use strict';
// Every request the server receives, in arrival order, for tests to read back. Only the most
// recent entries are kept so that a long local run does not grow without bound.

class Recorder {
  constructor(limit = 10000) {
    this.limit = limit;
    this.entries = [];
    this.nextSeq = 1;
  }

  record(exchange) {
    this.entries.push({
      seq: this.nextSeq++,
      method: exchange.method,
      path: exchange.path,
      query: exchange.rawQuery,
      headers: exchange.headerPairs,
      body: exchange.body,
      bodyLength: exchange.bodyBytes.length,
      peerPort: exchange.peerPort,
    });
    if (this.entries.length > this.limit) this.entries.splice(0, this.entries.length - this.limit);
  }

  list(path) {
    return path ? this.entries.filter((e) => e.path === path) : this.entries.slice();
  }

  clear() {
    this.entries = [];
  }
}

module.exports = { Recorder };
