// The album in the browser: the photos of finished looks kept in the browser's own storage,
// there again after a reload, and read back into the album screen; the storage's rules
// (the newest first, at most so many, the oldest going when the storage is full, a damaged
// photo left out) against a stand-in storage.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { command, launch, openTablet, state, waitReady } from './browser.mjs';

const QUERY = process.env.WEB_QUERY || '';
let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

async function play(page, lines) {
  for (const line of lines) assert.deepEqual((await command(page, line)).filter(l => l.startsWith('error')), [], line);
}

// Runs frames until the clip at `path` exists: a photo read back arrives on a later frame.
async function waitForClip(page, path) {
  for (let i = 0; i < 100; i++) {
    const lines = await command(page, 'get ' + path);
    if (lines.some(l => l.startsWith(path + ' '))) return;
    await page.evaluate(() => new Promise(r => requestAnimationFrame(() => r())));
  }
  assert.fail('no ' + path);
}

describe('the album across a reload', () => {
  let page, context;
  before(async () => { ({ page, context } = await openTablet(browser, 'nosw&paused' + QUERY)); });
  after(async () => { await context.close(); });

  test('photos kept on the finished look are in the album after a reload', async () => {
    assert.equal((await state(page)).album, '0');
    await play(page, ['frames 302', 'tap playBtn', 'show . 16', 'tap photo_btn', 'wait 400', 'tap photo_btn']);
    assert.equal((await state(page)).album, '2');
    const kept = await page.evaluate(() => JSON.parse(localStorage.getItem('makeover-album')));
    assert.deepEqual(kept, [2, 1], 'the newest first');
    assert.match(await page.evaluate(() => localStorage.getItem('makeover-album-photo-2').slice(0, 23)),
                 /^data:image\/jpeg;base64,/);

    await page.reload();
    await waitReady(page);
    assert.equal((await state(page)).album, '2');
    await play(page, ['frames 302', 'tap Level_btn', 'tap album_btn']);
    const s = await state(page);
    assert.equal(s.screen, 'Album');
    await waitForClip(page, 'photo1.photo');
    await waitForClip(page, 'photo2.photo');
    await play(page, ['tap photo1']);
    await waitForClip(page, 'viewer.photo');
    await play(page, ['expect . viewing=1', 'key back', 'expect . viewing=0', 'key back',
                      'expect state screen=LevelSelection dialog=hidden']);
  });

  test('a damaged photo is left out and the others stay', async () => {
    await page.evaluate(() => localStorage.setItem('makeover-album-photo-1', 'not a picture'));
    await page.reload();
    await waitReady(page);
    assert.equal((await state(page)).album, '1');
    await play(page, ['frames 302', 'tap Level_btn', 'tap album_btn', 'expect . photos=1']);
    await waitForClip(page, 'photo1.photo');
  });
});

describe('the album storage', () => {
  let page, context;
  before(async () => { ({ page, context } = await openTablet(browser, 'nosw&paused' + QUERY)); });
  after(async () => { await context.close(); });

  // A storage that holds at most `room` keys and refuses more, as a full localStorage does.
  const run = (room, keepAtMost, photos, damage) => page.evaluate(async ([room, keepAtMost, photos, damage]) => {
    const { albumKeepUrl, albumNumbers } = await import('./js/album.js');
    const items = new Map();
    const storage = {
      getItem: k => (items.has(k) ? items.get(k) : null),
      setItem: (k, v) => {
        if (!items.has(k) && items.size >= room) throw new DOMException('full', 'QuotaExceededError');
        items.set(k, String(v));
      },
      removeItem: k => items.delete(k),
    };
    const results = [];
    for (let i = 1; i <= photos; i++) {
      if (i === damage) storage.setItem('makeover-album-photo-' + (i - 1), 'broken');
      results.push(albumKeepUrl(storage, 'data:image/jpeg;base64,' + i, keepAtMost));
    }
    return { results, numbers: albumNumbers(storage), keys: items.size };
  }, [room, keepAtMost, photos, damage]);

  const cases = [
    { what: 'the newest first', room: 100, keepAtMost: 24, photos: 3, numbers: [3, 2, 1] },
    { what: 'at most so many: the oldest goes', room: 100, keepAtMost: 3, photos: 5, numbers: [5, 4, 3] },
    { what: 'a full storage makes room by letting the oldest go', room: 4, keepAtMost: 24, photos: 6, numbers: [6, 5, 4] },
    { what: 'a damaged photo is left out', room: 100, keepAtMost: 24, photos: 4, damage: 3, numbers: [4, 3, 1] },
  ];
  for (const c of cases) {
    test(c.what, async () => {
      const r = await run(c.room, c.keepAtMost, c.photos, c.damage || 0);
      assert.deepEqual(r.numbers, c.numbers);
      assert.ok(r.results.every(Boolean), 'every photo was kept');
      assert.ok(r.keys <= c.numbers.length + 1, 'no key left behind: ' + r.keys);
    });
  }
});
