// A picture wholly under an opaque one drawn above it is not drawn: the game's own background
// lies under every screen's, and the page lets go of it as of a picture left behind, while the
// screen looks the same as with it drawn, and waits for nothing. Once nothing covers it, it is
// drawn again.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { command, drawnFrames, launch, onTablet, openGame } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// The page's handle of the picture whose SVG text holds `mark`.
const pictureWith = (page, mark) => page.evaluate(async mark => {
  const pictures = window.makeover.painter.pictures;
  for (let id = 0; id < pictures.length; id++) if (pictures[id] && (await pictures[id].source()).includes(mark)) return id;
  return -1;
}, mark);
// What the page keeps of picture `id`.
const keptOf = (page, id) => page.evaluate(id => {
  const p = window.makeover.painter.pictures[id];
  return { left: !!p.left, image: !!p.image, rasters: p.rasters.size, used: p.used, frame: window.makeover.painter.frame };
}, id);
const pixels = page => page.evaluate(() => document.getElementById('stage').toDataURL());

test('the game\'s background under a screen\'s is let go, and drawn again once uncovered', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const background = await pictureWith(page, 'id="main_bg_sky"');
    assert.ok(background >= 0, 'the game\'s background is in the pack');
    const steps = [
      { what: 'under the title screen', lines: ['frames 302'], covered: true },
      { what: 'under the first stage', lines: ['tap playBtn'], covered: true },
      { what: 'with no screen over it', lines: ['show Main 1'], covered: false },
    ];
    for (const step of steps) {
      for (const line of step.lines) await command(page, line);
      await drawnFrames(page, 150);
      const kept = await keptOf(page, background);
      if (step.covered) {
        assert.equal(kept.left, true, `${step.what}: it is left behind`);
        assert.equal(kept.image, false, `${step.what}: it keeps no image`);
        assert.ok(kept.used < kept.frame, `${step.what}: it is not drawn`);
      } else {
        assert.equal(kept.left, false, `${step.what}: it is on show`);
        assert.equal(kept.used, kept.frame, `${step.what}: it is drawn`);
        assert.ok(kept.rasters > 0, `${step.what}: from a raster`);
      }
      // A whole repaint waits for nothing, and looks as one that draws the hidden pictures too.
      const held = (await page.evaluate(() => window.makeover.stats())).held;
      await page.evaluate(() => window.makeover.paint());
      assert.equal((await page.evaluate(() => window.makeover.stats())).held, held, `${step.what}: the repaint waited for no decode`);
      const shown = await pixels(page);
      await page.evaluate(() => window.makeover.drawAll(true));
      await page.evaluate(() => window.makeover.paint());
      await page.evaluate(() => window.makeover.drawAll(false));
      assert.ok(shown === await pixels(page), `${step.what}: the same as with the hidden pictures drawn`);
    }
  });
});
