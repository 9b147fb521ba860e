'use strict';
// The spins' random source: a small seeded generator (mulberry32), so a run with the same seed
// and the same requests decides the same spins.

class SeededRandom {
  constructor(seed) {
    this.state = seed >>> 0;
  }

  // A float in [0, 1).
  next() {
    this.state = (this.state + 0x6d2b79f5) >>> 0;
    let t = this.state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }

  // An integer in [0, n).
  below(n) {
    return Math.floor(this.next() * n);
  }

  // One of the entries, each as likely as its weight.
  weighted(entries) {
    const total = entries.reduce((sum, e) => sum + e.weight, 0);
    let pick = this.next() * total;
    for (const entry of entries) {
      pick -= entry.weight;
      if (pick < 0) return entry;
    }
    return entries[entries.length - 1];
  }
}

module.exports = { SeededRandom };
