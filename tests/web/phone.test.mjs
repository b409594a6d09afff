// The game in a phone's browser: held upright it shows a picture asking to turn the phone; the
// first tap asks for fullscreen and a landscape lock; the stage keeps out of the notch and the
// home bar; the page asks for storage that is kept; it writes nothing to the console unless
// asked to; and a large promotional picture stays in its slot on stage 16.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { BASE_URL, clientCentre, clip, command, launch, newTablet, openGame, state, waitReady } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const shots = process.env.WEB_SCREENSHOTS;

// Records what the page asks of the browser that a headless browser would refuse or ignore.
async function recordAsks(page) {
  await page.addInitScript(() => {
    window.asked = { fullscreen: 0, lock: [], persist: 0 };
    Element.prototype.requestFullscreen = function () { window.asked.fullscreen++; return Promise.resolve(); };
    if (window.screen.orientation) {
      window.screen.orientation.lock = o => { window.asked.lock.push(o); return Promise.resolve(); };
    }
    if (navigator.storage) navigator.storage.persist = () => { window.asked.persist++; return Promise.resolve(true); };
  });
}

describe('a phone held upright', () => {
  let page, context;
  before(async () => {
    ({ page, context } = await newTablet(browser, PHONE));
    await recordAsks(page);
    assert.equal(await openGame(page, 'nosw&paused'), true);
  });
  after(async () => { await context.close(); });

  test('shows the picture asking to turn it instead of a tiny stage, and the stage once it is turned', async () => {
    const turn = page.locator('#turn');
    assert.equal(await turn.isVisible(), true);
    assert.ok(await page.evaluate(() => document.querySelector('#turn img').naturalWidth > 0), 'the picture loaded');
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('stage')).visibility), 'hidden');
    if (shots) {
      fs.mkdirSync(shots, { recursive: true });
      await page.screenshot({ path: path.join(shots, 'portrait.png') });
    }
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction(() => document.getElementById('turn').hidden, null, { timeout: 5000 });
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('stage')).visibility), 'visible');
  });

  test('asks for storage that is kept, and on the first tap for fullscreen and a landscape lock, once', async () => {
    assert.equal(await page.evaluate(() => window.asked.persist), 1);
    assert.equal(await page.evaluate(() => window.asked.fullscreen), 0, 'nothing before a tap');
    await page.touchscreen.tap(400, 200);
    await page.waitForFunction(() => window.asked.lock.length > 0, null, { timeout: 5000 });
    await page.touchscreen.tap(420, 210);
    assert.deepEqual(await page.evaluate(() => window.asked), { fullscreen: 1, lock: ['landscape'], persist: 1 });
  });
});

describe('a phone with a notch and a home bar', () => {
  test('keeps the stage, and so every control, inside the safe area', async () => {
    const { page, context } = await newTablet(browser, { ...PHONE, viewport: { width: 844, height: 390 } });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 0, left: 47, bottom: 21, right: 47 } });
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const r = await page.evaluate(() => {
      const b = document.getElementById('stage').getBoundingClientRect();
      return { left: b.left, right: b.right, top: b.top, bottom: b.bottom, w: innerWidth, h: innerHeight };
    });
    assert.ok(r.left >= 47 - 0.5 && r.right <= r.w - 47 + 0.5, JSON.stringify(r));
    assert.ok(r.bottom <= r.h - 21 + 0.5 && r.top >= 0, JSON.stringify(r));
    await context.close();
  });
});

describe('the console', () => {
  test('the page as players open it writes nothing there; with ?debug it prints the driver lines', async () => {
    for (const debug of [false, true]) {
      const { page, context } = await newTablet(browser);
      const lines = [];
      page.on('console', m => lines.push(m.type() + ': ' + m.text()));
      await page.goto(BASE_URL + '?nosw&ads=none' + (debug ? '&debug' : ''));
      await waitReady(page);
      // The page's own loop plays the intro and the music starts; then a real tap on play.
      await page.waitForFunction(() => window.makeover.command('state').some(l => l.includes('screen=SplashScreen')),
                                 null, { timeout: 60000, polling: 250 });
      await page.touchscreen.tap(...await clientCentre(page, 'playBtn'));
      await page.waitForTimeout(300);
      if (debug) assert.ok(lines.some(l => l.startsWith('log: sound: play')), lines.slice(0, 5).join(' | '));
      else assert.deepEqual(lines, []);
      await context.close();
    }
  });
});

// A PNG of one colour, w x h, made here so the test needs no file.
function png(w, h, [r, g, b]) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = buf => {
    let c = 0xffffffff;
    for (const byte of buf) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const len = Buffer.alloc(4);
    len.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(crc(body));
    return Buffer.concat([len, body, sum]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr[8] = 8;  // bits per channel
  ihdr[9] = 2;  // RGB
  const row = Buffer.alloc(1 + w * 3);
  for (let x = 0; x < w; x++) row.set([r, g, b], 1 + x * 3);
  const raw = Buffer.concat(Array.from({ length: h }, () => row));
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

describe('the promotional picture on stage 16', () => {
  test('a large picture is scaled down whole into its slot, clear of every button', async () => {
    const { page, context } = await newTablet(browser);
    const picture = png(2000, 1200, [60, 160, 220]);
    // The picture arrives only when the test lets it.
    let arrive;
    const arrived = new Promise(done => { arrive = done; });
    await page.route('https://sparkle-studio.example/promo/banner.png', async route => {
      await arrived;
      await route.fulfill({ status: 200, contentType: 'image/png', body: picture,
                            headers: { 'access-control-allow-origin': '*' } });
    });
    assert.equal(await openGame(page, 'nosw&paused&ads=house'), true);
    for (const line of ['frames 302', 'tap playBtn', 'show . 15', 'tap flori3', 'tap next1', 'wait 6000',
                        'tap Main.house_interstitial.close_btn'])
      await command(page, line);
    assert.equal((await state(page)).stage, '16');
    // Until the picture has come, nothing stands in its place.
    await command(page, 'frames 30');
    assert.deepEqual(await command(page, 'hit 660 130'), ['hit 660 130: container.Level_1']);
    assert.ok((await command(page, 'get promo_banner'))[0].startsWith('error'), 'no banner yet');
    arrive();
    await page.waitForFunction(() => window.makeover.command('get promo_banner').some(l => l.startsWith('promo_banner ')),
                               null, { timeout: 15000, polling: 100 });
    const [x0, y0, x1, y1] = (await clip(page, 'promo_banner')).bounds.split(',').map(Number);
    assert.ok(x0 >= 552 && y0 >= 94 && x1 <= 780 + 0.01 && y1 <= 164 + 0.01, `bounds ${x0},${y0},${x1},${y1}`);
    assert.ok(Math.abs((x1 - x0) / (y1 - y0) - 2000 / 1200) < 0.01, 'its shape is kept');
    for (const control of ['photo_btn', 'Next_btn', 'yourLogoSmll', 'Morebtn']) {
      const [a0, b0, a1, b1] = (await clip(page, control)).bounds.split(',').map(Number);
      assert.ok(a1 <= x0 || x1 <= a0 || b1 <= y0 || y1 <= b0, control + ' is clear of the picture');
    }
    if (shots) {
      await page.evaluate(() => window.makeover.paint());
      await page.screenshot({ path: path.join(shots, 'stage16-large-promo.png') });
    }
    await context.close();
  });
});
