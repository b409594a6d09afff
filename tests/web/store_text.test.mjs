// The rules of the page's local stores, tried on many random cases under Node: a flush merges
// its changed fields into what is stored, so two tabs never undo each other's unlocks, and
// whatever the key holds that is not a store of ours reads as an empty store.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { random } from './seeded_random.mjs';
import { MAX_STORE_CHARS, mergedStoreText, storeFields } from '../../platform/web/site/js/store_text.js';

const pick = (rnd, list) => list[Math.floor(rnd() * list.length)];
const FIELDS = ['video1', 'video222', 'videoabc2', 'pad', '__proto__', 'constructor', 'toString'];
const VALUES = ['2', '0', '3', 'x', ''];
const GARBAGE = [null, '', 'not json', '[1,2]', 'null', '7', '"text"', '{"video1":', '{"video1":"2"}' + ' '.repeat(MAX_STORE_CHARS)];

function randomFields(rnd) {
  const out = {};
  for (const key of FIELDS) if (rnd() < 0.4) Object.defineProperty(out, key, { value: pick(rnd, VALUES), enumerable: true });
  return out;
}
const own = (obj, key) => Object.prototype.hasOwnProperty.call(obj, key);

test('a merge keeps every stored field and takes every change', () => {
  const rnd = random(1);
  for (let i = 0; i < 5000; ++i) {
    const stored = rnd() < 0.3 ? pick(rnd, GARBAGE) : JSON.stringify(randomFields(rnd));
    const changes = randomFields(rnd);
    const before = storeFields(stored);
    const next = mergedStoreText(stored, JSON.stringify(changes));
    const allThere = Object.keys(changes).every(k => own(before, k) && before[k] === changes[k]);
    assert.equal(next === null, allThere, `case ${i}: ${stored} + ${JSON.stringify(changes)}`);
    const after = storeFields(next === null ? stored : next);
    for (const k of Object.keys(changes)) assert.equal(after[k], changes[k], `case ${i}: change ${k}`);
    for (const k of Object.keys(before)) if (!own(changes, k)) assert.equal(after[k], before[k], `case ${i}: kept ${k}`);
    assert.equal(Object.getPrototypeOf(after), null);
  }
});

test('what is not a store of ours reads as an empty store', () => {
  for (const text of GARBAGE) assert.deepEqual(Object.keys(storeFields(text)), [], String(text).slice(0, 40));
  assert.equal(storeFields('{"__proto__":"2"}')['__proto__'], '2');
  assert.equal(storeFields('{"__proto__":"2"}').constructor, undefined);
});

// Tabs as the module keeps them: what it read, what it wrote since; a flush hands over only the
// writes. Whatever the order of reads, writes and flushes, a saved unlock stays saved.
test('tabs flushing in any order never lose a saved unlock', () => {
  const rnd = random(2);
  for (let run = 0; run < 500; ++run) {
    let storage = null;  // the one localStorage key the tabs share
    const saved = new Set();
    const tabs = Array.from({ length: 2 + Math.floor(rnd() * 3) }, () => ({ fields: storeFields(storage), unsaved: {} }));
    for (let step = 0; step < 40; ++step) {
      const tab = pick(rnd, tabs);
      const what = rnd();
      if (what < 0.3) {
        tab.fields = Object.assign(storeFields(storage), tab.unsaved);  // the stage is entered again
      } else if (what < 0.5) {
        const key = pick(rnd, FIELDS.slice(0, 3));
        tab.fields[key] = tab.unsaved[key] = '2';
      } else {
        const next = mergedStoreText(storage, JSON.stringify(tab.unsaved));
        if (next !== null) storage = next;
        for (const k of Object.keys(tab.unsaved)) saved.add(k);
        tab.unsaved = {};
      }
      const now = storeFields(storage);
      for (const k of saved) assert.equal(now[k], '2', `run ${run} step ${step}: ${k} lost`);
    }
  }
});
