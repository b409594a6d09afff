// The page's own services: stores that outlive a reload, remote pictures, offline play through
// the service worker, and a faulty art pack refused with the desktop's own messages.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { BASE_URL, command, launch, onTablet, openGame, openTablet, waitReady } from './browser.mjs';

const QUERY = process.env.WEB_QUERY || '';
let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

describe('local stores', () => {
  let page, context;
  before(async () => { ({ page, context } = await openTablet(browser, 'nosw&paused' + QUERY)); });
  after(async () => { await context.close(); });

  test('a store written and flushed survives a reload, as one localStorage key', async () => {
    assert.deepEqual(await command(page, 'store write progress stage "7 of 16"'), ['store progress flushed']);
    assert.equal(await page.evaluate(() => localStorage.getItem('makeover:progress')), '{"stage":"7 of 16"}');
    await page.reload();
    await waitReady(page);
    assert.deepEqual(await command(page, 'store read progress stage'), ['store progress stage="7 of 16"']);
  });

  // Two tabs of the game share the stores: the one that read a store before the other saved an
  // unlock neither undoes it when its lock stage flushes the store again, nor when it saves a
  // field of its own, and it sees the unlock on its next entry to the stage.
  test('a second tab never undoes an unlock', async () => {
    await page.evaluate(() => localStorage.removeItem('makeover:SaveData222'));
    const other = await context.newPage();
    try {
      assert.equal(await openGame(other, 'nosw&paused' + QUERY), true);
      for (const p of [page, other]) for (const line of ['frames 302', 'tap playBtn', 'show . 5']) await command(p, line);
      assert.deepEqual(await command(page, 'expect lock222 visible=1'), []);
      assert.deepEqual(await command(other, 'store write SaveData222 video222 2'), ['store SaveData222 flushed']);
      // The other tab's write reaches this tab's storage a moment later, as between two real tabs.
      await page.waitForFunction(() => (localStorage.getItem('makeover:SaveData222') || '').includes('video222'),
                                 null, { timeout: 5000 });
      await command(page, 'show . 6');
      await command(page, 'show . 5');  // the lock set-up reads and flushes the store again
      assert.deepEqual(await command(page, 'store write SaveData222 note 1'), ['store SaveData222 flushed']);
      assert.deepEqual(JSON.parse(await page.evaluate(() => localStorage.getItem('makeover:SaveData222'))),
                       { video222: '2', note: '1' });
      assert.deepEqual(await command(page, 'expect lock222 visible=0'), []);
    } finally {
      await other.close();
      await page.evaluate(() => localStorage.removeItem('makeover:SaveData222'));
    }
  });

  test('a damaged store reads as empty', async () => {
    for (const damaged of ['{"stage":', '[1,2]', '"text"']) {
      await page.evaluate(v => localStorage.setItem('makeover:damaged', v), damaged);
      await page.reload();
      await waitReady(page);
      assert.deepEqual(await command(page, 'store read damaged stage'), ['store damaged stage absent'], damaged);
    }
  });
});

describe('remote pictures', () => {
  let page, context;
  before(async () => { ({ page, context } = await openTablet(browser, 'nosw&paused' + QUERY)); });
  after(async () => { await context.close(); });

  // The page's loader against a stand-in for the module, which records what it is handed.
  const load = url => page.evaluate(async address => {
    const { fetchPicture } = await import('./js/platform_host.js');
    const heap = new Uint8Array(1 << 22);
    const got = [];
    const module = {
      HEAPU8: heap, _malloc: () => 16, _free: () => {},
      _mk_remote_picture: (id, w, h, ptr) => got.push({ id, w, h, alpha0: ptr ? heap[ptr + 3] : -1 }),
    };
    await fetchPicture(module, 5, new URL(address, location.href).href);
    return got;
  }, url);

  test('a PNG arrives as its pixels', async () => {
    assert.deepEqual(await load('icons/icon-192.png'), [{ id: 5, w: 192, h: 192, alpha0: 255 }]);
  });

  test('anything but PNG or JPEG, or nothing at all, arrives as no picture', async () => {
    for (const url of ['icons/icon.svg', 'index.html', 'no-such-picture.png', 'https://sparkle-studio.example/promo/banner.png'])
      assert.deepEqual(await load(url), [{ id: 5, w: 0, h: 0, alpha0: -1 }], url);
  });
});

describe('installing the game', () => {
  test('the web app manifest asks for fullscreen landscape, with icons of 192 and 512 pixels', async () => {
    await onTablet(browser, async page => {
      await page.goto(BASE_URL + 'app.webmanifest');
      const found = await page.evaluate(async () => {
        const manifest = await (await fetch(new URL(document.querySelector('link[rel=manifest]')?.href || 'app.webmanifest', location.href))).json();
        const sizes = [];
        for (const icon of manifest.icons) {
          const img = new Image();
          img.src = new URL(icon.src, location.href).href;
          await img.decode();
          sizes.push(`${icon.sizes}:${img.naturalWidth}x${img.naturalHeight}:${icon.type}`);
        }
        return { display: manifest.display, orientation: manifest.orientation, start: manifest.start_url, sizes };
      });
      assert.deepEqual(found, { display: 'fullscreen', orientation: 'landscape', start: './',
                                sizes: ['192x192:192x192:image/png', '512x512:512x512:image/png', '512x512:512x512:image/png'] });
      await page.goto(BASE_URL + '?nosw&paused');
      assert.equal(await page.evaluate(() => document.querySelector('link[rel=manifest]').getAttribute('href')), 'app.webmanifest');
    });
  });
});

describe('the download', () => {
  test('the art comes as one bundle, and what compresses comes gzipped', async () => {
    await onTablet(browser, async page => {
      assert.equal(await openGame(page, 'nosw&paused' + QUERY), true);
      const files = await page.evaluate(() => performance.getEntriesByType('resource').map(r => ({
        path: new URL(r.name).pathname, encoded: r.encodedBodySize, decoded: r.decodedBodySize })));
      assert.deepEqual(files.filter(f => f.path.startsWith('/art/')).map(f => f.path), ['/art/pack.bundle']);
      for (const name of ['/art/pack.bundle', '/makeover.wasm', '/makeover.js', '/js/main.js', '/fonts/DejaVuSans.ttf']) {
        const file = files.find(f => f.path === name);
        assert.ok(file, name + ' was fetched');
        assert.ok(file.encoded < file.decoded * 0.8, `${name}: ${file.encoded} bytes sent for ${file.decoded}`);
      }
    });
  });
});

describe('offline play', () => {
  test('once the service worker has the game, it starts with no network', async () => {
    await onTablet(browser, async (page, context) => {
      assert.equal(await openGame(page, QUERY.replace(/^&/, '')), true);
      // The worker has cached every file once it is active, and it takes over the open page.
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller ||
        new Promise(done => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }))));
      await context.setOffline(true);
      await page.reload();
      await waitReady(page);
      assert.match((await command(page, 'state'))[0], /^screen=/);
    });
  });
});

// A pack with faults of several kinds, written where both the desktop and the page read it.
function writeFaultyPack(dir) {
  fs.mkdirSync(path.join(dir, 'pictures'), { recursive: true });
  const square = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10"/></svg>';
  fs.writeFileSync(path.join(dir, 'pictures/square.svg'), square);
  fs.writeFileSync(path.join(dir, 'pictures/no_box.svg'), '<svg xmlns="http://www.w3.org/2000/svg"><rect width="10" height="10"/></svg>');
  fs.writeFileSync(path.join(dir, 'pictures/scripted.svg'),
                   '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><script>1</script></svg>');
  fs.writeFileSync(path.join(dir, 'pictures/huge.svg'), '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 5000 10"/>');
  fs.writeFileSync(path.join(dir, 'pictures/foreign.svg'),
                   '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><foreignObject width="5" height="5"/></svg>');
  fs.writeFileSync(path.join(dir, 'pictures/linked.svg'),
                   '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><use href="square.svg#a"/></svg>');
  const span = (picture, first) => ({ frames: [first, first], picture });
  fs.writeFileSync(path.join(dir, 'manifest.json'), JSON.stringify({
    format: 1, stage: { width: 800, height: 480 }, fps: 30, root: 'Main',
    sounds: { BgMusic: 'sounds/missing.wav' },
    symbols: {
      Main: { frames: 7, layers: [{ name: 'art', spans: [span('pictures/square.svg', 1), span('pictures/gone.svg', 2),
              span('pictures/no_box.svg', 3), span('pictures/scripted.svg', 4), span('pictures/huge.svg', 5),
              span('pictures/foreign.svg', 6), span('pictures/linked.svg', 7)] },
              { name: 'more', spans: [{ frames: [1, 7], symbol: 'NoSuchSymbol' }] }] },
    },
  }));
}

describe('a faulty art pack', () => {
  test('is refused on the page with the lines the desktop checker prints', async () => {
    const native = process.env.MAKEOVER_NATIVE;
    assert.ok(native && fs.existsSync(native), 'MAKEOVER_NATIVE names the desktop build of the game');
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'makeover-faulty-pack-'));
    try {
      writeFaultyPack(dir);
      let printed = '';
      try {
        execFileSync(native, ['--check-art', dir], { encoding: 'utf8' });
      } catch (e) {
        assert.equal(e.status, 1);
        printed = e.stdout;
      }
      const expected = printed.split('\n').filter(Boolean).map(l => l.split(dir + '/').join(''));
      assert.ok(expected.length >= 4, printed);

      await onTablet(browser, async (page, context) => {
        // The page fetches the pack from the test's folder.
        await context.route(url => url.pathname.startsWith('/faulty-pack/'), route => {
          const file = path.join(dir, decodeURIComponent(new URL(route.request().url()).pathname.slice('/faulty-pack/'.length)));
          if (!fs.existsSync(file)) return route.fulfill({ status: 404, body: 'not found' });
          return route.fulfill({ status: 200, body: fs.readFileSync(file) });
        });
        assert.equal(await openGame(page, 'nosw&art=' + encodeURIComponent('/faulty-pack/')), false);
        const shown = await page.$$eval('#faults-list li', items => items.map(li => li.textContent));
        assert.deepEqual(shown, expected);
        assert.ok(await page.isVisible('#faults'));
        assert.ok(!(await page.isVisible('#stage')));
      });
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });
});
