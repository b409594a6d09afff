// The limits of the page's promotional picture, tried on many random cases under Node: the
// header tells the size and the scans before anything decodes, a body past the cap is never
// read whole, and a server that never finishes never holds the page.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { random } from './seeded_random.mjs';
import {
  MAX_JPEG_SCANS, MAX_PICTURE_BYTES, MAX_PICTURE_SIDE, acceptableHeader, fetchCapped, pictureHeader, readCapped,
} from '../../platform/web/site/js/picture_limits.js';

const int = (rnd, n) => Math.floor(rnd() * n);
const be16 = v => [(v >> 8) & 255, v & 255];
const be32 = v => [(v >>> 24) & 255, (v >>> 16) & 255, (v >>> 8) & 255, v & 255];

function pngHeader(w, h) {
  return Uint8Array.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52,
                          ...be32(w), ...be32(h), 8, 6, 0, 0, 0, 0, 0, 0, 0]);
}

// A JPEG's markers: a frame of w x h and `scans` scans whose data hold stuffed bytes and restarts.
function jpegOf(rnd, w, h, scans) {
  const out = [0xff, 0xd8, 0xff, 0xe0, ...be16(16), 0x4a, 0x46, 0x49, 0x46, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0];
  out.push(0xff, 0xc2, ...be16(11), 8, ...be16(h), ...be16(w), 1, 1, 0x11, 0);
  for (let s = 0; s < scans; ++s) {
    out.push(0xff, 0xda, ...be16(8), 1, 1, 0, 0, 63, 0);
    for (let i = int(rnd, 20); i > 0; --i) {
      const r = int(rnd, 10);
      if (r === 0) out.push(0xff, 0x00);
      else if (r === 1) out.push(0xff, 0xd0 + int(rnd, 8));
      else out.push(int(rnd, 255));  // never a bare 0xFF
    }
  }
  out.push(0xff, 0xd9);
  return Uint8Array.from(out);
}

test('the header tells the size and the scans, and only small pictures of few scans pass', () => {
  const rnd = random(3);
  const sides = [0, 1, 2, 120, MAX_PICTURE_SIDE - 1, MAX_PICTURE_SIDE, MAX_PICTURE_SIDE + 1, 4096, 65535];
  for (let i = 0; i < 3000; ++i) {
    const w = sides[int(rnd, sides.length)], h = sides[int(rnd, sides.length)];
    const small = w > 0 && h > 0 && w <= MAX_PICTURE_SIDE && h <= MAX_PICTURE_SIDE;
    const png = pictureHeader(pngHeader(w, h));
    assert.deepEqual([png.kind, png.width, png.height], ['png', w, h]);
    assert.equal(acceptableHeader(png), small, `png ${w}x${h}`);
    const scans = [1, 2, 10, MAX_JPEG_SCANS, MAX_JPEG_SCANS + 1, 5000][int(rnd, 6)];
    const jpeg = pictureHeader(jpegOf(rnd, w, h, scans));
    if (w === 0 || h === 0) {
      assert.equal(jpeg, null);
      continue;
    }
    assert.deepEqual([jpeg.kind, jpeg.width, jpeg.height, jpeg.scans], ['jpeg', w, h, scans]);
    assert.equal(acceptableHeader(jpeg), small && scans <= MAX_JPEG_SCANS, `jpeg ${w}x${h}, ${scans} scans`);
  }
});

test('damaged and foreign bytes never pass and never throw', () => {
  const rnd = random(4);
  const good = jpegOf(rnd, 40, 30, 3);
  for (let i = 0; i < 5000; ++i) {
    let bytes;
    if (i % 3 === 0) bytes = good.slice(0, int(rnd, good.length));  // cut anywhere
    else if (i % 3 === 1) bytes = Uint8Array.from({ length: int(rnd, 64) }, () => int(rnd, 256));
    else {
      bytes = good.slice();
      for (let k = 0; k < 3; ++k) bytes[int(rnd, bytes.length)] = int(rnd, 256);
    }
    const h = pictureHeader(bytes);
    if (h !== null && acceptableHeader(h)) {
      assert.ok(h.width >= 1 && h.width <= MAX_PICTURE_SIDE && h.height >= 1 && h.height <= MAX_PICTURE_SIDE);
      assert.ok(h.scans <= MAX_JPEG_SCANS);
    }
  }
  for (const text of ['', 'GIF89a', '<svg xmlns="http://www.w3.org/2000/svg"/>', '\x89PNG'])
    assert.equal(pictureHeader(new TextEncoder().encode(text)), null, text);
});

// A stream of random chunks, endless or of a given length, that counts what was pulled from it.
function chunks(rnd, total) {
  const state = { pulled: 0, cancelled: false };
  const stream = new ReadableStream({
    pull(controller) {
      if (total !== Infinity && state.pulled >= total) return controller.close();
      const n = Math.min(1 + int(rnd, 70000), total - state.pulled);
      state.pulled += n;
      controller.enqueue(new Uint8Array(n));
    },
    cancel() { state.cancelled = true; },
  }, { highWaterMark: 0 });
  return { stream, state };
}

test('a body is read up to the cap and no further', async () => {
  const rnd = random(5);
  for (let i = 0; i < 200; ++i) {
    const total = [0, 1, MAX_PICTURE_BYTES, MAX_PICTURE_BYTES + 1, int(rnd, 3 * MAX_PICTURE_BYTES), Infinity][i % 6];
    const { stream, state } = chunks(rnd, total);
    const body = await readCapped(stream, MAX_PICTURE_BYTES);
    if (total <= MAX_PICTURE_BYTES) assert.equal(body.length, total, `a body of ${total}`);
    else {
      assert.equal(body, null, `a body of ${total}`);
      assert.ok(state.cancelled, 'the rest of the body is not read');
      assert.ok(state.pulled <= MAX_PICTURE_BYTES + 70000, `read ${state.pulled} of ${total}`);
    }
  }
});

// A fake network: the answer's headers, and a body that may never end.
function fakeFetch({ status = 200, length = null, body }) {
  return async (url, options) => {
    const headers = new Headers();
    if (length !== null) headers.set('content-length', String(length));
    const stream = body(options.signal);
    return { ok: status >= 200 && status < 300, status, headers, body: stream };
  };
}

test('the fetch gives up on a server that never finishes, a body too long and an error', { timeout: 20000 }, async () => {
  // A body that sends one byte and then nothing, until the transfer is aborted.
  const stalled = signal => new ReadableStream({
    start(c) {
      c.enqueue(new Uint8Array([0x89]));
      signal.addEventListener('abort', () => c.error(new Error('aborted')));
    },
  });
  // The timeout here is short, for a quick test; the game's is FETCH_TIMEOUT_MS. A fetch that
  // ignored it would never return, and the test's own time limit would fail it.
  assert.equal(await fetchCapped('http://x/', { fetchImpl: fakeFetch({ body: stalled }), timeoutMs: 50 }), null);
  let pulled = false;
  const announced = () => new ReadableStream({ pull() { pulled = true; } }, { highWaterMark: 0 });
  assert.equal(await fetchCapped('http://x/', { fetchImpl: fakeFetch({ length: 2 ** 31, body: announced }) }), null);
  assert.equal(pulled, false, 'a body announced as too long is not read at all');
  assert.equal(await fetchCapped('http://x/', { fetchImpl: fakeFetch({ status: 404, body: announced }) }), null);
  const rnd = random(6);
  const endless = () => chunks(rnd, Infinity).stream;
  assert.equal(await fetchCapped('http://x/', { fetchImpl: fakeFetch({ body: endless }) }), null);
  const fine = () => chunks(rnd, 1234).stream;
  assert.equal((await fetchCapped('http://x/', { fetchImpl: fakeFetch({ body: fine }) })).length, 1234);
  assert.equal(await fetchCapped('http://x/', { fetchImpl: async () => { throw new TypeError('refused'); } }), null);
});
