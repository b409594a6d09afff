// What this browser measured of each picture, kept in IndexedDB for the next start: the key is
// a hash of the SVG text the page draws (with the browser's own name), the value the cells with
// paint, run-length coded. A cache that cannot be opened or read just measures again.

const DB = 'makeover-measures', STORE = 'cells', VERSION = 1;

// FNV-1a over the UTF-16 code units, twice with different seeds: 64 bits, enough for a pack.
function hash(text) {
  let a = 0x811c9dc5, b = 0x01000193 ^ text.length;
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    a = Math.imul(a ^ c, 0x01000193);
    b = Math.imul(b ^ c, 0x5bd1e995) ^ (b >>> 15);
  }
  return (a >>> 0).toString(16) + '-' + (b >>> 0).toString(16) + '-' + text.length;
}

// Runs of equal cells (0 or 255), alternating from 0: [n0, n255, n0, ...].
function encode(alpha) {
  const runs = [];
  let value = 0, count = 0;
  for (let i = 0; i < alpha.length; i++) {
    if (alpha[i] === value) {
      count++;
      continue;
    }
    runs.push(count);
    value = alpha[i];
    count = 1;
  }
  runs.push(count);
  return Uint32Array.from(runs);
}

function decode(runs, cells) {
  const alpha = new Uint8Array(cells);
  let at = 0;
  for (let i = 0; i < runs.length; i++) {
    if (i % 2 === 1) alpha.fill(255, at, at + runs[i]);
    at += runs[i];
  }
  return at === cells ? alpha : null;
}

function request(r) {
  return new Promise((done, fail) => {
    r.onsuccess = () => done(r.result);
    r.onerror = () => fail(r.error);
  });
}

export class MeasureCache {
  static async open() {
    if (!('indexedDB' in window) || new URLSearchParams(location.search).has('nocache')) return null;
    try {
      const open = indexedDB.open(DB, VERSION);
      open.onupgradeneeded = () => open.result.createObjectStore(STORE);
      return new MeasureCache(await request(open));
    } catch (e) {
      return null;
    }
  }

  constructor(db) {
    this.db = db;
    this.fresh = [];
    this.browser = navigator.userAgent;
  }

  key(source) { return hash(this.browser + '\n' + source); }

  async get(source, cells) {
    try {
      const runs = await request(this.db.transaction(STORE).objectStore(STORE).get(this.key(source)));
      return runs ? decode(runs, cells) : null;
    } catch (e) {
      return null;
    }
  }

  put(source, alpha) { this.fresh.push([this.key(source), encode(alpha)]); }

  // Writes what was measured this time, in one transaction.
  async finish() {
    if (this.fresh.length === 0) return;
    try {
      const tx = this.db.transaction(STORE, 'readwrite');
      const store = tx.objectStore(STORE);
      for (const [key, runs] of this.fresh) store.put(runs, key);
      await new Promise((done, fail) => {
        tx.oncomplete = done;
        tx.onerror = () => fail(tx.error);
      });
    } catch (e) {
      // Not kept: the next start measures again.
    }
    this.fresh = [];
  }
}
