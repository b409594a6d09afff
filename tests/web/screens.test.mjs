// The page's canvas against the desktop renderer: the title screen and the makeover screen,
// reached by the same driver lines on both, must look the same within a small tolerance
// (anti-aliasing and picture resampling differ between Chromium's Canvas 2D and cairo).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { command, launch, newTablet, openGame } from './browser.mjs';

// Mean absolute difference per channel below 6/255, and 99% of pixels within 40/255 on every
// channel.
const MEAN_LIMIT = 6, PIXEL_LIMIT = 40, PIXEL_SHARE = 0.99;
const SCALE = 3.2;  // the tablet: 1280 x 800 CSS pixels at 2 device pixels, the stage 2560 x 1536

const SCREENS = [
  { name: 'title', lines: ['frames 302'] },
  { name: 'makeover', lines: ['frames 302', 'tap playBtn', 'frames 45'] },
  // Paint through the face's mask: a stroke with corners, and the dot of a press that does not move.
  { name: 'painting', lines: ['frames 302', 'tap playBtn', 'show . 3', 'tap machiaj_btn', 'tap machiaj.machiaj3',
                              'move 330 200', 'down 330 200', 'move 350 215', 'move 372 205', 'move 390 222', 'up 390 222',
                              'move 300 235', 'down 300 235', 'up 300 235', 'frames 5'] },
];

const out = process.env.WEB_SCREENSHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'makeover-web-screens-'));

function nativeScreenshot(name, lines) {
  const file = path.join(out, name + '-desktop.png');
  const script = [...lines, `screenshot ${file} ${SCALE}`].join('\n') + '\n';
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'makeover-web-data-'));
  execFileSync(process.env.MAKEOVER_NATIVE, ['--headless', '--data-dir', data], { input: script, encoding: 'utf8' });
  fs.rmSync(data, { recursive: true, force: true });
  return file;
}

let browser;
before(async () => {
  assert.ok(process.env.MAKEOVER_NATIVE && fs.existsSync(process.env.MAKEOVER_NATIVE),
            'MAKEOVER_NATIVE names the desktop build of the game');
  fs.mkdirSync(out, { recursive: true });
  browser = await launch();
});
after(async () => { await browser.close(); });

describe('the canvas matches the desktop renderer', () => {
  for (const screen of SCREENS) {
    test(`the ${screen.name} screen`, async () => {
      const desktop = nativeScreenshot(screen.name, screen.lines);
      const { page, context } = await newTablet(browser);
      try {
        assert.equal(await openGame(page, 'nosw&paused' + (process.env.WEB_QUERY || '')), true);
        for (const line of screen.lines) assert.deepEqual((await command(page, line)).filter(l => l.startsWith('error')), []);
        await page.evaluate(() => window.makeover.paint());
        const result = await page.evaluate(async ({ png, limit }) => {
          const canvas = document.getElementById('stage');
          const img = new Image();
          img.src = 'data:image/png;base64,' + png;
          await img.decode();
          if (img.width !== canvas.width || img.height !== canvas.height)
            return { size: `${canvas.width}x${canvas.height} against ${img.width}x${img.height}` };
          const read = source => {
            const c = document.createElement('canvas');
            c.width = canvas.width;
            c.height = canvas.height;
            const g = c.getContext('2d', { willReadFrequently: true });
            g.drawImage(source, 0, 0);
            return g.getImageData(0, 0, c.width, c.height).data;
          };
          const a = read(canvas), b = read(img);
          let sum = 0, within = 0;
          for (let i = 0; i < a.length; i += 4) {
            const dr = Math.abs(a[i] - b[i]), dg = Math.abs(a[i + 1] - b[i + 1]), db = Math.abs(a[i + 2] - b[i + 2]);
            sum += dr + dg + db;
            if (dr <= limit && dg <= limit && db <= limit) within++;
          }
          const pixels = a.length / 4;
          return { mean: sum / (pixels * 3), share: within / pixels, web: canvas.toDataURL('image/png').split(',')[1] };
        }, { png: fs.readFileSync(desktop).toString('base64'), limit: PIXEL_LIMIT });
        assert.equal(result.size, undefined, result.size);
        const web = path.join(out, screen.name + '-web.png');
        fs.writeFileSync(web, Buffer.from(result.web, 'base64'));
        const summary = `mean ${result.mean.toFixed(2)}/255, ${(100 * result.share).toFixed(2)}% within ${PIXEL_LIMIT}/255 ` +
                        `(${web} against ${desktop})`;
        console.log(`${screen.name}: ${summary}`);
        assert.ok(result.mean < MEAN_LIMIT, summary);
        assert.ok(result.share >= PIXEL_SHARE, summary);
      } finally {
        await context.close();
      }
    });
  }
});
