// Hostile answers to the page's request for the promotional picture on stage 16, from the same
// test server the desktop's loader meets (tests/soak/promo_server.py, which lets any page read
// its answers): a scan bomb, pictures too large, a body that trickles, one of two gigabytes, one
// without end, lying lengths, garbage, a chunk longer than the file, SVG, redirects that go
// nowhere. Not one of them shows anything, the good picture shows only in its slot, and the game
// plays on through each.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { command, launch, newTablet, openGame, state } from './browser.mjs';
import { startPromoServer } from './promo_server.mjs';

// Where the picture goes, in stage coordinates: the top right of stage 16.
const SLOT = { x0: 552, y0: 94, x1: 780, y1: 164 };

const HOSTILE = [
  '/scan-bomb.jpg', '/4096.png', '/huge.png', '/huge.jpg', '/trickle.png', '/two-gigabytes.png', '/endless.png',
  '/length-too-long.png', '/length-too-short.png', '/garbage.png', '/chunk-beyond-file.png', '/truncated.png',
  '/picture.svg', '/svg-named-png.png', '/redirect-loop', '/to-file', '/not-an-image', '/never.png', '/missing',
];

let browser, server;
before(async () => {
  browser = await launch();
  server = await startPromoServer();
});
after(async () => {
  await browser.close();
  server.stop();
});

async function play(page, lines) {
  for (const line of lines) assert.deepEqual((await command(page, line)).filter(l => l.startsWith('error')), [], line);
}

// Keeps the stage's pixels as they are now, painted whole.
async function keepPixels(page) {
  await page.evaluate(async () => {
    await window.makeover.paint();
    const c = document.getElementById('stage');
    window.keptPixels = { w: c.width, h: c.height, data: c.getContext('2d').getImageData(0, 0, c.width, c.height).data };
  });
}

// The box, in stage coordinates, of every pixel that differs from the kept ones once the stage is
// painted again; null when none does.
async function changedBox(page) {
  return page.evaluate(async () => {
    await window.makeover.paint();
    const c = document.getElementById('stage');
    const { w, h, data: was } = window.keptPixels;
    if (c.width !== w || c.height !== h) return { x0: 0, y0: 0, x1: 800, y1: 480 };
    const now = c.getContext('2d').getImageData(0, 0, w, h).data;
    let x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (let y = 0; y < h; y++) {
      for (let x = 0; x < w; x++) {
        const i = (y * w + x) * 4;
        if (now[i] === was[i] && now[i + 1] === was[i + 1] && now[i + 2] === was[i + 2]) continue;
        x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x + 1); y1 = Math.max(y1, y + 1);
      }
    }
    if (x1 < 0) return null;
    return { x0: x0 * 800 / w, y0: y0 * 480 / h, x1: x1 * 800 / w, y1: y1 * 480 / h };
  });
}

// Everything of the page a picture could show up in beside the stage.
const PAGE_PICTURES = () => document.querySelectorAll('img, picture, svg, object, embed, iframe, video, canvas').length;

// Plays on to stage 16 with the promotional picture at `answer`, waits (without moving the game's
// clock) until the page has answered the game's request, and tells what changed on the stage.
async function meet(answer) {
  const { page, context } = await newTablet(browser);
  try {
    const url = server.base + answer;
    // The request leaves only once the stage is kept as it was before any answer.
    let release;
    const released = new Promise(done => { release = done; });
    await page.route(url, async route => {
      await released;
      await route.continue();
    });
    // The picture is asked for as the closing break's advert (the studio's own) goes away.
    assert.equal(await openGame(page, 'nosw&paused&ads=house&set=' + encodeURIComponent('promoBannerUrl=' + url)), true);
    await play(page, ['frames 302', 'tap playBtn', 'show . 15', 'tap flori3', 'tap next1', 'wait 6000',
                      'tap Main.house_interstitial.close_btn', 'frames 2']);
    assert.equal((await state(page)).stage, '16');
    const elements = await page.evaluate(PAGE_PICTURES);
    await keepPixels(page);
    release();
    // The page stays free for the game while the answer comes: every driver line is answered.
    for (;;) {
      const { asked, answered } = await page.evaluate(() => window.makeover.stats().remotePictures);
      assert.equal(asked, 1, 'the game asks for its picture once');
      if (answered === asked) break;
      assert.equal((await state(page)).stage, '16');
      await new Promise(done => setTimeout(done, 200));
    }
    const banner = (await command(page, 'get promo_banner')).find(l => l.startsWith('promo_banner ')) || null;
    const changed = await changedBox(page);
    assert.equal(await page.evaluate(PAGE_PICTURES), elements, answer + ': nothing new on the page beside the stage');
    // The game plays on: the finished look's buttons still work.
    await play(page, ['tap Restart_btn', 'frames 30']);
    assert.notEqual((await state(page)).screen, 'Level_1', answer + ': the restart button still leads away');
    return { banner, changed };
  } finally {
    await context.close();
  }
}

describe('hostile promotional pictures in the browser', { concurrency: 4 }, () => {
  for (const answer of HOSTILE) {
    test(answer + ' shows nothing and the game plays on', async () => {
      const { banner, changed } = await meet(answer);
      assert.equal(banner, null, answer + ': no banner');
      assert.equal(changed, null, answer + ': not one pixel of the stage changed');
    });
  }

  // A small picture, and the largest the game takes.
  for (const answer of ['/good.png', '/2048.png']) {
    test(answer + ' shows, only inside its slot', async () => {
      const { banner, changed } = await meet(answer);
      assert.ok(banner, 'the banner is shown');
      assert.ok(changed, 'the stage shows it');
      const px = 800 / 1280;  // one device pixel of slack, in stage units at the smallest scale
      assert.ok(changed.x0 >= SLOT.x0 - px && changed.y0 >= SLOT.y0 - px && changed.x1 <= SLOT.x1 + px &&
                changed.y1 <= SLOT.y1 + px, `changed ${JSON.stringify(changed)} inside the slot`);
    });
  }
});
