// What the page's painter keeps for opacity groups, tints and masks: each goes through an
// offscreen layer the size of the group's box in the frame, not of the canvas. A layer that once
// held a whole-screen group shrinks once only small boxes are drawn, and one no group uses gives
// its pixels back; what a small box shows through a layer placed there is what a whole repaint
// shows.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, onTablet, openGame } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// Runs in the page: a painter over a canvas of its own draws `scene` (commands between a frame's
// start and end) first over the whole canvas, then `small` frames of one small box, then `bare`
// frames of that box with no group. Returns the layers' sizes after each part, whether the layer
// canvases let go hold no pixels, and whether the small box shows what a fresh painter shows
// drawing the whole canvas.
async function layers({ scene, small, bare }) {
  const { StagePainter } = await import('./js/stage_painter.js');
  const W = 1200, H = 800, BOX = [130, 110, 230, 190];
  const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">' +
              '<circle cx="50" cy="50" r="48" fill="#e05a8a"/><rect x="10" y="40" width="80" height="20" fill="#3a7bd5" fill-opacity="0.6"/></svg>';
  const pictures = [{ viewBox: { x: 0, y: 0, w: 100, h: 100 }, source: async () => svg }];
  const u8 = new Uint8Array(8);
  const newPainter = () => {
    const canvas = document.createElement('canvas');
    canvas.width = W;
    canvas.height = H;
    return new StagePainter(canvas, pictures, () => {});
  };
  const frame = (box, body) => new Float64Array([1, W, H, 1, ...box, ...body, 13]);
  const run = async (painter, f64) => {
    for (let tries = 0; ; tries++) {
      painter.run(f64, 0, f64.length, u8);
      if (painter.shown) return;
      if (tries > 400) throw new Error('the picture was never decoded');
      await new Promise(done => setTimeout(done, 5));
    }
  };
  const seen = new Set();
  const sizes = painter => painter.layers.filter(Boolean).map(l => { seen.add(l.canvas); return [l.canvas.width, l.canvas.height]; });
  const painter = newPainter();
  const out = {};
  await run(painter, frame([0, 0, W, H], scene));
  out.whole = sizes(painter);
  for (let i = 0; i < small; i++) await run(painter, frame(BOX, scene));
  out.small = sizes(painter);
  const pixels = p => Array.from(p.canvas.getContext('2d').getImageData(BOX[0], BOX[1], BOX[2] - BOX[0], BOX[3] - BOX[1]).data);
  const fresh = newPainter();
  await run(fresh, frame([0, 0, W, H], scene));
  const a = pixels(painter), b = pixels(fresh);
  out.sameAsWhole = a.every((v, i) => v === b[i]);
  for (let i = 0; i < bare; i++) await run(painter, frame(BOX, [2, 0, 1, 2, 0, 0, 2, 100, 60]));
  out.bare = sizes(painter);
  const kept = new Set(painter.layers.filter(Boolean).map(l => l.canvas));
  out.unreleased = [...seen].filter(c => !kept.has(c) && c.width * c.height > 0).length;
  return out;
}

// The picture (2) at twice its size about the small box, in a group (7 .. 10) faded to a half.
const picture = [2, 0, 1, 2, 0, 0, 2, 100, 60];
const SCENES = {
  'an opacity group': [7, 20, 20, 1100, 700, ...picture, 10, 0.5],
  'a tinted group': [7, 20, 20, 1100, 700, ...picture, 9, 0x2a9d8f, 10, 0.8],
  // The picture masked by a smaller copy of itself, the mask's box narrower than the content's.
  'a masked group': [7, 20, 20, 1100, 700, ...picture, 7, 150, 20, 1100, 700, 2, 0, 1, 1.5, 0, 0, 1.5, 140, 90, 8, 10, 1],
};

for (const [name, scene] of Object.entries(SCENES)) {
  test(`${name}: its layers shrink to the boxes drawn and are let go when unused, with the pixels of a whole repaint`, async () => {
    await onTablet(browser, async page => {
      assert.equal(await openGame(page, 'nosw&paused'), true);
      const r = await page.evaluate(layers, { scene, small: 40, bare: 40 });
      assert.ok(r.whole.length >= 1 && r.whole[0][0] * r.whole[0][1] >= 1080 * 680, `a group over most of the canvas: ${JSON.stringify(r.whole)}`);
      for (const [w, h] of r.small) assert.ok(w <= 128 && h <= 128, `only a 100 x 80 box drawn: layers ${JSON.stringify(r.small)}`);
      assert.equal(r.sameAsWhole, true, 'the small box shows what a whole repaint shows');
      assert.deepEqual(r.bare, [], 'no group drawn for a while: no layer kept');
      assert.equal(r.unreleased, 0, 'the layers let go give their pixels back');
    });
  });
}
