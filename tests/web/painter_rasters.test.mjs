// What the page's painter keeps of the pictures it has drawn: a picture that zooms in through a
// tween lets go of the large rasters of the steps it has passed, and gives their pixels back at
// once; a small picture that pulses keeps the rasters of its steps and draws its next pulse from
// them, as does a picture that comes back to the scale it was at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, onTablet, openGame } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// Runs in the page: a painter over a canvas of its own with two pictures, a large one (0) and a
// small one (1), drawn frame by frame at the scales of `plan`; returns what it kept after each.
async function paint(plan) {
  const { StagePainter } = await import('./js/stage_painter.js');
  const svg = side => `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${side} ${side}">` +
                      `<circle cx="${side / 2}" cy="${side / 2}" r="${side / 2}" fill="#e05a8a"/></svg>`;
  const pictures = [400, 20].map(side => ({ viewBox: { x: 0, y: 0, w: side, h: side }, source: async () => svg(side) }));
  const canvas = document.createElement('canvas');
  canvas.width = 1200;
  canvas.height = 800;
  const painter = new StagePainter(canvas, pictures, () => {});
  const u8 = new Uint8Array(8);
  const frames = [], seen = new Set();
  for (const step of plan) {
    // BeginFrame (one box: the whole canvas), a Picture per drawn picture, EndFrame.
    const ops = [1, 1200, 800, 1, 0, 0, 1200, 800];
    for (const [id, s] of step) ops.push(2, id, 1, s, 0, 0, s, 10, 10);
    ops.push(13);
    const f64 = new Float64Array(ops);
    const before = painter.stats.rasterised;
    for (let tries = 0; ; tries++) {
      painter.run(f64, 0, f64.length, u8);
      if (painter.shown) break;
      if (tries > 400) throw new Error('the pictures were never decoded');
      await new Promise(done => setTimeout(done, 5));
    }
    frames.push({
      rasterised: painter.stats.rasterised - before,
      kept: painter.pictures.map(p => [...p.rasters.values()].map(r => ({ scale: r.scale, bytes: r.bytes }))),
    });
    for (const p of painter.pictures) for (const r of p.rasters.values()) seen.add(r.canvas);
  }
  const held = new Set(painter.pictures.flatMap(p => [...p.rasters.values()].map(r => r.canvas)));
  // The canvases of the rasters let go that still hold pixels.
  const unreleased = [...seen].filter(c => !held.has(c) && c.width * c.height > 0).length;
  return { frames, unreleased };
}

const zoom = Array.from({ length: 28 }, (_, i) => [[0, 0.3 + i * 0.1]]);
const pulse = Array.from({ length: 10 }, (_, i) => [[1, 1 + i * 0.05]]);
const LEFT_KEPT = 4 * 1024 * 1024;

test('a picture zooming in keeps few of the rasters of the steps it has passed', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const { frames, unreleased } = await page.evaluate(paint, zoom);
    assert.equal(unreleased, 0, 'the rasters let go give their pixels back');
    frames.forEach((f, i) => {
      assert.equal(f.rasterised, 1, `step ${i} is rasterised once`);
      const current = f.kept[0].find(r => Math.abs(r.scale - zoom[i][0][1]) < 1e-9);
      assert.ok(current, `step ${i} keeps the raster it drew`);
      const left = f.kept[0].filter(r => r !== current).reduce((n, r) => n + r.bytes, 0);
      assert.ok(left <= LEFT_KEPT, `step ${i} keeps ${left} bytes of the scales it has left`);
    });
    // Without letting go, the last step alone would leave some 36 MB of the others.
    assert.ok(frames.at(-1).kept[0].length < 5, `${frames.at(-1).kept[0].length} rasters kept`);
  });
});

test('a small picture pulsing, or a picture back at a scale kept, is drawn from the rasters it has', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const cases = [
      { what: 'a second pulse', plan: [...pulse, ...pulse], again: pulse.length },
      { what: 'back after two steps of a zoom', plan: [[[0, 1]], [[0, 1.1]], [[0, 1.2]], [[0, 1]]], again: 3 },
    ];
    for (const c of cases) {
      const { frames } = await page.evaluate(paint, c.plan);
      const made = frames.slice(c.again).reduce((n, f) => n + f.rasterised, 0);
      assert.equal(made, 0, `${c.what}: ${made} rasters made again`);
    }
  });
});
