// A stage left behind gives its pictures back: once the game has moved on and neither shows them
// nor names them soon, the page lets go of their images, and of their rasters beyond a few
// megabytes; and of nothing it still shows: the whole screen is drawn again without waiting for a
// single decode, the same as before.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { command, drawnFrames, launch, onTablet, openGame } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// The pictures the page keeps anything of (an image or a raster), by handle.
const kept = page => page.evaluate(() => window.makeover.painter.pictures.flatMap((p, id) => (p && (p.image || p.rasters.size) ? [id] : [])));
// What the page keeps of pictures `ids`: { left: how many of them it was told were left behind,
// images: how many of those still have an image, bytes: of their rasters }.
const leftOf = (page, ids) => page.evaluate(ids => {
  const left = ids.map(id => window.makeover.painter.pictures[id]).filter(p => p.left);
  return { left: left.length, images: left.filter(p => p.image).length,
           bytes: left.reduce((n, p) => n + [...p.rasters.values()].reduce((m, r) => m + r.bytes, 0), 0) };
}, ids);
const pixels = page => page.evaluate(() => document.getElementById('stage').toDataURL());

test('the pictures of a stage left behind are let go, and none that is on show', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    for (const line of ['frames 302', 'tap playBtn']) await command(page, line);
    await drawnFrames(page, 20);
    const onStage1 = await kept(page);
    await command(page, 'show . 16');
    await drawnFrames(page, 150);
    const stats = await page.evaluate(() => window.makeover.stats());
    const left = await leftOf(page, onStage1);
    assert.ok(left.left > 10, `${left.left} of stage 1's ${onStage1.length} pictures left behind`);
    assert.equal(left.images, 0, 'none of them keeps its image');
    assert.ok(left.bytes <= 16 * 1024 * 1024, `their rasters kept: ${left.bytes} bytes`);
    // Everything on show is still there: a whole repaint waits for nothing and changes nothing.
    const shown = await pixels(page);
    await page.evaluate(() => window.makeover.paint());
    const after = await page.evaluate(() => window.makeover.stats());
    assert.equal(after.held - stats.held, 0, 'the whole repaint waited for no decode');
    assert.ok(shown === await pixels(page), 'and drew the same');
  });
});
