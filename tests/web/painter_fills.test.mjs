// A picture that is one flat rectangle (a veil, a flash) comes to the page's painter as a fill:
// it looks as its raster did, keeps nothing (no decode, no raster), and a frame drawn in boxes
// gives the same pixels as the whole repaint.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, onTablet, openGame } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// Runs in the page: draws each frame of `frames` ({ boxes, ops }, ops after the frame's boxes)
// with a painter of its own over a 400 x 300 canvas whose pictures are `svgs` ({ text, vb }),
// once every picture is decoded; returns the pixels of each frame and the painter's counts.
async function paintFrames({ svgs, frames }) {
  const { StagePainter } = await import('./js/stage_painter.js');
  const canvas = document.createElement('canvas');
  canvas.width = 400;
  canvas.height = 300;
  const pictures = svgs.map(s => ({ viewBox: s.vb, source: async () => s.text }));
  const painter = new StagePainter(canvas, pictures, () => {});
  const u8 = new Uint8Array(8);
  const shots = [];
  for (const frame of frames) {
    const boxes = frame.boxes || [[0, 0, 400, 300]];
    const f64 = new Float64Array([1, 400, 300, boxes.length, ...boxes.flat(), ...frame.ops, 13]);
    for (let tries = 0; ; tries++) {
      painter.run(f64, 0, f64.length, u8);
      if (painter.shown) break;
      if (tries > 400) throw new Error('the pictures were never decoded');
      await new Promise(done => setTimeout(done, 5));
    }
    shots.push(Array.from(canvas.getContext('2d').getImageData(0, 0, 400, 300).data));
  }
  return { shots, stats: { ...painter.stats }, rasterBytes: painter.rasterBytes,
           images: painter.pictures.filter(p => p && p.image).length };
}

const veil = (w, h, colour, opacity) => ({
  vb: { x: 0, y: 0, w, h },
  text: `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${w} ${h}" width="${w}" height="${h}">` +
        `<rect width="${w}" height="${h}" fill="#${colour.toString(16).padStart(6, '0')}" fill-opacity="${opacity}"/></svg>`,
});
const picture = (id, alpha, s, e, f) => [2, id, alpha, s, 0, 0, s, e, f];
// A fill of the picture's w x h units shown at scale s with its corner at e f.
const fill = (colour, alpha, w, h, s, e, f) => [18, colour, alpha, e, f, w * s, h * s];

// The largest difference of a colour channel between two frames' pixels inside device box `box`
// (x0 y0 x1 y1), and how many channels differ anywhere.
function compare(a, b, box) {
  let most = 0, differ = 0;
  for (let i = 0; i < a.length; i++) {
    if (i % 4 === 3 || a[i] === b[i]) continue;
    differ++;
    const x = (i >> 2) % 400, y = Math.floor((i >> 2) / 400);
    if (x >= box[0] && x < box[2] && y >= box[1] && y < box[3]) most = Math.max(most, Math.abs(a[i] - b[i]));
  }
  return { most, differ };
}

test('a flat picture drawn as a fill looks as its raster did', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    // exact: the same pixels; otherwise within one level, and at the edge the fill's own
    // anti-aliasing where the rectangle ends inside a pixel (`edge`: the interior compared).
    const cases = [
      { what: 'a veil on whole pixels', colour: 0x4a2545, opacity: 0.62, alpha: 1, s: 2.4375, at: [10, 7], exact: true },
      { what: 'a flash, opaque', colour: 0xffffff, opacity: 1, alpha: 1, s: 2, at: [30, 20], exact: true },
      { what: 'a flash fading', colour: 0xffffff, opacity: 1, alpha: 0.95, s: 2.4375, at: [10, 7] },
      { what: 'a veil fading in', colour: 0x4a2545, opacity: 0.55, alpha: 0.4, s: 2.5, at: [10.4, 7] },
      { what: 'a dark veil at a size that ends inside a pixel', colour: 0x000000, opacity: 0.72, alpha: 1, s: 1.6, at: [10, 7], edge: true },
    ];
    for (const c of cases) {
      const [e, f] = c.at;
      const { shots } = await page.evaluate(paintFrames, {
        svgs: [veil(80, 48, c.colour, c.opacity)],
        frames: [{ ops: picture(0, c.alpha, c.s, e, f) }, { ops: fill(c.colour, c.opacity * c.alpha, 80, 48, c.s, e, f) }],
      });
      const x0 = Math.round(e), y0 = Math.round(f);
      const box = c.edge ? [x0 + 1, y0 + 1, x0 + Math.floor(80 * c.s) - 1, y0 + Math.floor(48 * c.s) - 1] : [0, 0, 400, 300];
      const { most, differ } = compare(shots[0], shots[1], box);
      if (c.exact) assert.equal(differ, 0, `${c.what}: ${differ} channels differ`);
      else assert.ok(most <= 1, `${c.what}: a channel differs by ${most}`);
    }
  });
});

test('a fill keeps nothing, and drawn in boxes gives the pixels of the whole repaint', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const dot = { vb: { x: 0, y: 0, w: 40, h: 40 },
                  text: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"><circle cx="20" cy="20" r="20" fill="#e05a8a"/></svg>' };
    // The dot under a fading veil and a flash at a size that ends inside a pixel, all across the boxes.
    const ops = [...picture(0, 1, 3, 150, 100), ...fill(0x4a2545, 0.6, 80, 48, 2.5, 37, 21),
                 ...fill(0xffffff, 0.3, 80, 48, 2.37, 110.6, 80.2)];
    const boxes = [[0, 0, 170, 300], [170, 0, 400, 140], [170, 140, 400, 300]];
    const { shots, stats, rasterBytes, images } = await page.evaluate(paintFrames, {
      svgs: [dot], frames: [{ ops }, { ops: [...picture(0, 1, 1, 0, 0)] }, { boxes, ops }],
    });
    assert.equal(compare(shots[0], shots[2], [0, 0, 400, 300]).differ, 0, 'the frame in boxes is the whole repaint');
    assert.equal(stats.fills, 2 + boxes.length * 2, 'each pass drew the fills that meet its box');
    assert.equal(stats.decoded, 1, 'only the dot was decoded');
    assert.equal(rasterBytes, 4 * (120 * 120 + 40 * 40), 'the rasters kept are the dot\'s two scales');
    assert.ok(images <= 1, 'no image but the dot\'s');
  });
});
