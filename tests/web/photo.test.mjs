// The camera on the finished look in the browser: the photo is the look alone, painted at twice
// the stage's size like the desktop's, and handed over as a PNG download, or to the share sheet
// where the browser shares files.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { command, launch, newTablet, openGame } from './browser.mjs';

const TO_STAGE_16 = ['frames 302', 'tap playBtn', 'show . 16'];
const PHOTO_NAME = /^makeover-\d{8}-\d{6}\.png$/;
// As the screen comparisons: Chromium's Canvas 2D and cairo anti-alias a little differently.
const MEAN_LIMIT = 6, PIXEL_LIMIT = 40, PIXEL_SHARE = 0.99;

function pngSize(bytes) {
  const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  assert.deepEqual([...bytes.subarray(0, 8)], signature, 'a PNG');
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// The desktop's photo after the same lines.
function desktopPhoto() {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'makeover-web-photo-'));
  const printed = execFileSync(process.env.MAKEOVER_NATIVE, ['--headless', '--data-dir', data],
                               { input: [...TO_STAGE_16, 'tap photo_btn'].join('\n') + '\n', encoding: 'utf8' });
  const line = printed.split('\n').find(l => l.startsWith('photo: '));
  assert.ok(line, 'the desktop took a photo: ' + printed);
  const bytes = fs.readFileSync(line.slice('photo: '.length));
  fs.rmSync(data, { recursive: true, force: true });
  return bytes;
}

// How far apart two PNGs of one size are, and how many colours the first has.
function compare(page, a, b, limit) {
  return page.evaluate(async ({ a, b, limit }) => {
    const read = async png => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + png;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d', { willReadFrequently: true });
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, c.width, c.height).data;
    };
    const p = await read(a), q = await read(b);
    const colours = new Set();
    let sum = 0, within = 0;
    for (let i = 0; i < p.length; i += 4) {
      if (colours.size < 1000) colours.add((p[i] << 16) | (p[i + 1] << 8) | p[i + 2]);
      const dr = Math.abs(p[i] - q[i]), dg = Math.abs(p[i + 1] - q[i + 1]), db = Math.abs(p[i + 2] - q[i + 2]);
      sum += dr + dg + db;
      if (dr <= limit && dg <= limit && db <= limit) within++;
    }
    const pixels = p.length / 4;
    return { colours: colours.size, mean: sum / (pixels * 3), share: within / pixels };
  }, { a: a.toString('base64'), b: b.toString('base64'), limit });
}

let browser;
before(async () => {
  assert.ok(process.env.MAKEOVER_NATIVE && fs.existsSync(process.env.MAKEOVER_NATIVE),
            'MAKEOVER_NATIVE names the desktop build of the game');
  browser = await launch();
});
after(async () => { await browser.close(); });

describe('the photo of the finished look', () => {
  let page, context;
  before(async () => {
    ({ page, context } = await newTablet(browser));
    assert.equal(await openGame(page, 'nosw&paused' + (process.env.WEB_QUERY || '')), true);
    for (const line of TO_STAGE_16) assert.deepEqual((await command(page, line)).filter(l => l.startsWith('error')), []);
    // Stage 16 is on the screen, every picture of it decoded.
    await page.evaluate(() => window.makeover.paint());
  });
  after(async () => { await context.close(); });

  test('without a share sheet the camera downloads a PNG of the look, as the desktop photographs it', async () => {
    await page.evaluate(() => Object.defineProperty(navigator, 'share', { value: undefined, configurable: true }));
    const downloaded = page.waitForEvent('download');
    const printed = await command(page, 'tap photo_btn');
    const download = await downloaded;
    const name = download.suggestedFilename();
    assert.match(name, PHOTO_NAME);
    assert.ok(printed.includes('photo: ' + name), printed.join(' | '));
    const bytes = fs.readFileSync(await download.path());
    assert.deepEqual(pngSize(bytes), { width: 960, height: 960 });
    const desktop = desktopPhoto();
    assert.deepEqual(pngSize(desktop), { width: 960, height: 960 });
    const d = await compare(page, bytes, desktop, PIXEL_LIMIT);
    const summary = `${d.colours} colours, mean ${d.mean.toFixed(2)}/255, ${(100 * d.share).toFixed(2)}% within ${PIXEL_LIMIT}/255`;
    console.log('photo: ' + summary);
    // Kept for a look beside the compared screens.
    if (process.env.WEB_SCREENSHOTS) {
      fs.mkdirSync(process.env.WEB_SCREENSHOTS, { recursive: true });
      fs.writeFileSync(path.join(process.env.WEB_SCREENSHOTS, 'photo-web.png'), bytes);
      fs.writeFileSync(path.join(process.env.WEB_SCREENSHOTS, 'photo-desktop.png'), desktop);
    }
    assert.ok(d.colours > 100, summary);
    // The controls are out of it, the look is whole: close to the desktop's photo.
    assert.ok(d.mean < MEAN_LIMIT, summary);
    assert.ok(d.share >= PIXEL_SHARE, summary);
  });

  test('where the browser shares files, the share sheet gets the PNG while the press still counts', async () => {
    const offered = await page.evaluate(async () => {
      const shared = [];
      Object.defineProperty(navigator, 'canShare', {
        value: d => !!d.files && d.files.every(f => f.type === 'image/png'), configurable: true });
      Object.defineProperty(navigator, 'share', {
        value: d => { shared.push(d); return Promise.resolve(); }, configurable: true });
      const printed = window.makeover.command('tap photo_btn');
      // Asked in the same turn as the press, before anything else could run.
      const sharedAtOnce = shared.length;
      const file = shared.length ? shared[0].files[0] : null;
      const bytes = file ? [...new Uint8Array(await file.arrayBuffer())].slice(0, 24) : [];
      return { printed, sharedAtOnce, name: file && file.name, type: file && file.type, bytes };
    });
    assert.equal(offered.sharedAtOnce, 1);
    assert.match(offered.name, PHOTO_NAME);
    assert.equal(offered.type, 'image/png');
    assert.ok(offered.printed.includes('photo: ' + offered.name), offered.printed.join(' | '));
    assert.deepEqual(pngSize(Buffer.from(offered.bytes)), { width: 960, height: 960 });
  });
});
