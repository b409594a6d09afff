// The page's budget of picture rasters never takes the raster a picture on the canvas was drawn
// from, even one no frame has drawn for a while (its part of the canvas has not changed): the
// pixels there stay those of the raster the next frame draws over them with. Rasters of pictures
// off the canvas go, those drawn longest ago first.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, onTablet, openGame } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const ON_CANVAS = 19, OFF_CANVAS = 20;

// Runs in the page: a painter over a 400 x 300 canvas with `count` pictures of 1,000 x 1,000
// units, each drawn at scale 1.6 (10 MB of raster) in a frame of its own that redraws only the
// box [0, 0, 10, 10], and told on the canvas or off it as `plan` says ({ id: [commands] } after
// the frame that draws picture id). Returns which pictures keep a raster at the end.
async function paint({ count, plan }) {
  const { StagePainter } = await import('./js/stage_painter.js');
  const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000"><circle cx="500" cy="500" r="400" fill="#e05a8a"/></svg>';
  const canvas = document.createElement('canvas');
  canvas.width = 400;
  canvas.height = 300;
  const pictures = Array.from({ length: count }, () => ({ viewBox: { x: 0, y: 0, w: 1000, h: 1000 }, source: async () => svg }));
  const painter = new StagePainter(canvas, pictures, () => {});
  const u8 = new Uint8Array(8);
  for (let id = 0; id < count; id++) {
    const f64 = new Float64Array([1, 400, 300, 1, 0, 0, 10, 10, 2, id, 1, 1.6, 0, 0, 1.6, 0, 0, ...(plan[id] || []), 13]);
    for (let tries = 0; ; tries++) {
      painter.run(f64, 0, f64.length, u8);
      if (painter.shown) break;
      if (tries > 400) throw new Error('the pictures were never decoded');
      await new Promise(done => setTimeout(done, 5));
    }
  }
  return painter.pictures.map(p => p.rasters.size > 0);
}

test('the raster budget keeps what the canvas shows and lets go of the rest, the oldest first', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    // Ten pictures of 10 MB each: 100 MB, past the budget of 64.
    const cases = [
      { what: 'the first two on the canvas all along', plan: { 0: [ON_CANVAS, 0], 1: [ON_CANVAS, 1] }, kept: [0, 1] },
      { what: 'the first on the canvas, then off it', plan: { 0: [ON_CANVAS, 0], 5: [OFF_CANVAS, 0] }, kept: [] },
      { what: 'none on the canvas', plan: {}, kept: [] },
    ];
    for (const c of cases) {
      const kept = await page.evaluate(paint, { count: 10, plan: c.plan });
      for (const id of c.kept) assert.equal(kept[id], true, `${c.what}: picture ${id} keeps its raster`);
      const gone = kept.map((k, id) => (k ? -1 : id)).filter(id => id >= 0);
      const firstGone = c.kept.length ? 2 : 0;
      assert.ok(gone.includes(firstGone), `${c.what}: the oldest off the canvas (${firstGone}) is let go (gone: ${gone})`);
      assert.equal(kept[9], true, `${c.what}: the last drawn keeps its raster`);
      assert.ok(kept.filter(Boolean).length <= 6 + c.kept.length, `${c.what}: ${kept.filter(Boolean).length} rasters kept`);
    }
  });
});
