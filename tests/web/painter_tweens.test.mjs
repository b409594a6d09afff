// A picture whose scale the game says is changing (a tween) is drawn by the page's painter from
// rasters of nearby scales, a few for the whole tween instead of one a step, and the painter
// says where it drew so; once the game sends it as still, it gets the raster of its own scale.
// The pictures a shown timeline has on its other frames are decoded ahead, holding no frame.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { command, launch, onTablet, openGame } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const PICTURE = 2, PICTURE_MOVING = 14;

// Runs in the page: a painter over a canvas of its own with one picture of 100 x 100 units,
// drawn frame by frame as `plan` says ([op, scale] a frame, at 10, 10); returns for each frame
// what run() answered, the rasters made, the scales kept and the stand-ins' boxes.
async function paint(plan) {
  const { StagePainter } = await import('./js/stage_painter.js');
  const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect x="10" y="10" width="80" ' +
              'height="80" rx="20" fill="#e05a8a"/></svg>';
  const canvas = document.createElement('canvas');
  canvas.width = 1000;
  canvas.height = 800;
  const painter = new StagePainter(canvas, [{ viewBox: { x: 0, y: 0, w: 100, h: 100 }, source: async () => svg }], () => {});
  const frames = [];
  for (const [op, s] of plan) {
    const f64 = new Float64Array([1, 1000, 800, 1, 0, 0, 1000, 800, op, 0, 1, s, 0, 0, s, 10, 10, 13]);
    const before = painter.stats.rasterised;
    let answer;
    for (let tries = 0; (answer = painter.run(f64, 0, f64.length, new Uint8Array(8))) === 0; tries++) {
      if (tries > 400) throw new Error('the picture was never decoded');
      await new Promise(done => setTimeout(done, 5));
    }
    const boxes = new Float64Array(16);
    const n = painter.copyStandIns(boxes, 0, 4);
    frames.push({ answer, made: painter.stats.rasterised - before, boxes: [...boxes.slice(0, 4 * n)],
                  scales: [...painter.pictures[0].rasters.values()].map(r => r.scale) });
  }
  return frames;
}

test('a picture zooming in is drawn from a few rasters of nearby scales, then from its own', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const zoom = Array.from({ length: 24 }, (_, i) => 0.5 + i * 0.1);
    const plan = [[PICTURE, zoom[0]], ...zoom.slice(1).map(s => [PICTURE_MOVING, s]), [PICTURE, zoom.at(-1)]];
    const frames = await page.evaluate(paint, plan);
    const first = frames[0], moving = frames.slice(1, -1), still = frames.at(-1);
    assert.deepEqual([first.answer, first.made], [1, 1], 'first shown: drawn at once from a raster of its own');
    const made = moving.reduce((n, f) => n + f.made, 0);
    assert.ok(made > 0 && made <= moving.length / 4, `the tween's ${moving.length} steps made ${made} rasters`);
    moving.forEach((f, i) => {
      const s = zoom[i + 1];
      if (f.answer === 1) {
        // A step that lands on the scale of a raster made for an earlier step is drawn from it.
        assert.ok(f.scales.some(k => k.toFixed(4) === s.toFixed(4)) && !f.boxes.length, `step ${s}`);
        return;
      }
      assert.equal(f.answer, 2, `step ${s}: drawn from a stand-in`);
      // Where it drew: the picture's box at 10, 10, with a little room for soft edges.
      const [x0, y0, x1, y1] = f.boxes;
      assert.equal(f.boxes.length, 4, `step ${s}: one box`);
      assert.ok(x0 <= 10 && y0 <= 10 && x1 >= 10 + 100 * s && y1 >= 10 + 100 * s && x1 <= 14 + 100 * s,
                `step ${s}: box ${f.boxes}`);
    });
    assert.ok(moving.filter(f => f.answer === 2).length >= moving.length - 3, 'most steps are stand-ins');
    assert.deepEqual([still.answer, still.made, still.boxes], [1, 1, []], 'still: its own raster, nothing owed');
    assert.ok(still.scales.some(k => Math.abs(k - zoom.at(-1)) < 1e-9), 'the raster of its own scale is kept');
  });
});

test('the pictures of the frames a shown timeline comes to are decoded before they are shown', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    // A frame that asks for picture 1 ahead and draws picture 0 is shown at once; a later frame
    // that draws picture 1 then finds it decoded.
    const answers = await page.evaluate(async () => {
      const { StagePainter } = await import('./js/stage_painter.js');
      const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5"/></svg>';
      const box = { viewBox: { x: 0, y: 0, w: 10, h: 10 }, source: async () => svg };
      const canvas = document.createElement('canvas');
      const painter = new StagePainter(canvas, [box, box], () => {});
      const frame = (...ops) => painter.run(new Float64Array([1, 300, 150, 1, 0, 0, 300, 150, ...ops, 13]), 0, ops.length + 9,
                                            new Uint8Array(8));
      const draw = id => [2, id, 1, 1, 0, 0, 1, 0, 0];
      const out = [];
      while ((out[0] = frame(...draw(0))) === 0) await new Promise(done => setTimeout(done, 5));
      const held = painter.stats.held;  // the first frame, until picture 0 was decoded
      out.push(frame(15, 1, ...draw(0)));
      for (let tries = 0; !painter.pictures[1].image && tries < 400; tries++) await new Promise(done => setTimeout(done, 5));
      out.push(frame(...draw(1)), painter.stats.held - held, painter.stats.prepared);
      return out;
    });
    assert.deepEqual(answers.slice(1, 3), [1, 1], 'neither frame is held');
    assert.equal(answers[3], 0, 'no frame was held after the first, which waited for picture 0');
    assert.equal(answers[4], 1, 'picture 1 was decoded ahead');

    // The game asks for the foam's bubbles as soon as the shampoo's foam is shown.
    for (const line of ['tap playBtn', 'frames 3', 'tap sampon_btn', 'frames 20']) {
      await command(page, line);
      await page.evaluate(() => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))));
    }
    await page.waitForFunction(() => window.makeover.stats().prepared > 0, null, { timeout: 10000 });
  });
});
