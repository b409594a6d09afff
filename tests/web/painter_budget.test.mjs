// The page's budget of picture rasters never takes the raster a picture on the canvas was drawn
// from, even one no frame has drawn for a while (its part of the canvas has not changed): the
// pixels there stay those of the raster the next frame draws over them with. Rasters of pictures
// off the canvas go, those drawn longest ago first. A photo's painter keeps nothing it made.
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

test('a photo\'s painter gives back every canvas it made, and leaves the page\'s rasters', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const after = await page.evaluate(async () => {
      const { StagePainter } = await import('./js/stage_painter.js');
      const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="50" r="40" fill="#e05a8a"/></svg>';
      const canvas = document.createElement('canvas');
      canvas.width = 400;
      canvas.height = 300;
      const painter = new StagePainter(canvas, [{ viewBox: { x: 0, y: 0, w: 100, h: 100 }, source: async () => svg }], () => {});
      const frame = new Float64Array([1, 400, 300, 1, 0, 0, 400, 300, 2, 0, 1, 1, 0, 0, 1, 0, 0, 13]);
      for (let tries = 0; !painter.shown || tries === 0; tries++) {
        painter.run(frame, 0, frame.length, new Uint8Array(8));
        if (tries > 400) throw new Error('the picture was never decoded');
        await new Promise(done => setTimeout(done, 5));
      }
      // The photo: the picture at twice the scale inside a group at half opacity, and a stroke.
      const photo = document.createElement('canvas');
      photo.width = 300;
      photo.height = 300;
      const ops = new Float64Array([1, 300, 300, 1, 0, 0, 300, 300,
                                    7, 0, 0, 300, 300, 2, 0, 1, 2, 0, 0, 2, 10, 10, 10, 0.5,
                                    5, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 300, 300, -8, -8, 308, 308, 1, 20, 20, 280, 280, 12, 0x3a7bd5,
                                    6, 1, 1, 1, 0, 0, 1, 0, 0, 13]);
      // The canvases the photo's painter made: its raster, its group layer, its paint layer.
      const made = [];
      const offscreen = painter.offscreen.bind(painter);
      painter.offscreen = c => {
        const own = offscreen(c);
        const letGoAll = own.letGoAll.bind(own);
        own.letGoAll = () => {
          made.push(...own.pictures[0].rasters.values(), ...own.layers.filter(Boolean), ...own.strokes.values());
          letGoAll();
        };
        return own;
      };
      painter.drawInto(photo, ops, 0, ops.length, new Uint8Array(8));
      const px = (x, y) => Array.from(photo.getContext('2d').getImageData(x, y, 1, 1).data);
      return {
        pageRasters: [...painter.pictures[0].rasters.values()].map(r => r.canvas.width * r.canvas.height),
        made: made.map(m => m.canvas.width * m.canvas.height),
        picture: px(110, 110), stroke: px(150, 150),
      };
    });
    assert.deepEqual(after.pageRasters, [100 * 100], 'the page\'s raster stays');
    assert.equal(after.made.length, 3, 'the photo\'s painter made a raster, a group layer and a paint layer');
    assert.deepEqual(after.made, [0, 0, 0], 'and gave back their pixels');
    assert.ok(after.picture[3] > 0, 'the photo shows the picture');
    assert.ok(after.stroke[3] > 0, 'and the stroke');
  });
});
