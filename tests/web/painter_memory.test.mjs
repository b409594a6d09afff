// What the page's painter lets go of, and that nothing it lets go of changes what is drawn: a
// picture the game has left behind gives back its image, and its rasters beyond what is kept of
// such pictures (drawn again, it is decoded again and looks the same); a picture on show lets go
// of its image once it has its raster and holds still, and is drawn from the raster (a photo's
// painter too, and a moving one while a raster it has is near its scale); a picture the game
// names soon is rasterised ahead, so its first frame waits for nothing; and a picture left while
// it was still decoding keeps nothing.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, onTablet, openGame } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const PICTURE = 2, PICTURE_MOVING = 14, FORGET_PICTURE = 16, PREPARE_AT = 17;

// Runs in the page: a painter over a canvas of its own with one picture of 100 x 100 units, and
// the frames of `plan`, each a list of commands; `{ wait: 'decoded' | 'rasterised' }` waits until
// the painter has that of the picture. Returns, after each step, what run() answered (0: held,
// until the picture was there), the decodes and rasters made, what is kept and the pixels.
async function play(plan) {
  const { StagePainter } = await import('./js/stage_painter.js');
  const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="50" r="40" ' +
              'fill="#e05a8a"/><rect x="20" y="45" width="60" height="10" fill="#3a7bd5"/></svg>';
  const canvas = document.createElement('canvas');
  canvas.width = 400;
  canvas.height = 300;
  const painter = new StagePainter(canvas, [{ viewBox: { x: 0, y: 0, w: 100, h: 100 }, source: async () => svg }], () => {});
  const p = painter.pictures[0];
  // The canvas's pixels as a fingerprint, and whether any is painted.
  const pixels = c => {
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let h = 2166136261, painted = false;
    for (let i = 0; i < data.length; i++) {
      h = Math.imul(h ^ data[i], 16777619);
      if (i % 4 === 3 && data[i] > 0) painted = true;
    }
    return { h, painted };
  };
  const sleep = () => new Promise(done => setTimeout(done, 5));
  const out = [];
  let seen = [];
  for (const step of plan) {
    if (step.wait) {
      for (let tries = 0; step.wait === 'decoded' ? p.decoding || !p.image : !p.rasters.size; tries++) {
        if (tries > 400) throw new Error('never ' + step.wait);
        await sleep();
      }
      continue;
    }
    const f64 = new Float64Array([1, 400, 300, 1, 0, 0, 400, 300, ...step, 13]);
    const before = { decoded: painter.stats.decoded, rasterised: painter.stats.rasterised };
    const answers = [];
    for (let tries = 0; (answers[answers.length] = painter.run(f64, 0, f64.length, new Uint8Array(8))) === 0; tries++) {
      if (tries > 400) throw new Error('the picture was never decoded');
      await sleep();
    }
    while (p.decoding) await sleep();
    seen = seen.concat([...p.rasters.values()].map(r => r.canvas));
    out.push({ answer: answers[0], decoded: painter.stats.decoded - before.decoded,
               rasterised: painter.stats.rasterised - before.rasterised, image: !!p.image,
               rasters: [...p.rasters.values()].map(r => r.scale), bytes: painter.rasterBytes, ahead: painter.aheadBytes,
               pixels: pixels(canvas) });
  }
  // The canvases of the rasters let go that still hold pixels.
  const unreleased = seen.filter(c => ![...p.rasters.values()].some(r => r.canvas === c) && c.width * c.height > 0).length;
  // A photo's painter over the same commands.
  const photo = document.createElement('canvas');
  photo.width = 400;
  photo.height = 300;
  painter.offscreen(photo).draw(new Float64Array([1, 400, 300, 1, 0, 0, 400, 300, 2, 0, 1, 1.5, 0, 0, 1.5, 40, 30, 13]), 0, 18,
                                new Uint8Array(8));
  return { out, unreleased, photo: pixels(photo), page: pixels(canvas) };
}

const draw = s => [PICTURE, 0, 1, s, 0, 0, s, 40, 30];
const moving = s => [PICTURE_MOVING, 0, 1, s, 0, 0, s, 40, 30];
const still = n => Array.from({ length: n }, () => draw(1.5));
const same = (a, b) => a.h === b.h;

test('a picture left behind gives back its image at once and its rasters beyond a few megabytes', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const cases = [
      { what: 'a small picture', scale: 1.5, kept: true },
      { what: 'a picture larger than what is kept of those left behind', scale: 21, kept: false },
    ];
    for (const c of cases) {
      const { out, unreleased } = await page.evaluate(play, [draw(c.scale), [FORGET_PICTURE, 0], draw(c.scale)]);
      const [first, left, again] = out;
      assert.deepEqual([first.answer, first.decoded, first.rasterised], [0, 1, 1], `${c.what}: held for its decode`);
      assert.equal(left.image, false, `${c.what}: its image let go`);
      assert.deepEqual(left.rasters, c.kept ? [c.scale] : [], `${c.what}: its raster`);
      assert.equal(left.bytes > 0, c.kept, `${c.what}: the bytes of rasters kept`);
      assert.equal(unreleased, 0, `${c.what}: a raster let go gives its pixels back`);
      assert.deepEqual([again.answer, again.decoded, again.rasterised], c.kept ? [1, 0, 0] : [0, 1, 1],
                       `${c.what}: shown again ${c.kept ? 'from its raster' : 'decoded again'}`);
      assert.ok(same(again.pixels, first.pixels), `${c.what}: drawn the same`);
    }
  });
});

test('a picture that holds still lets go of its image and is drawn from its raster, in a photo too', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const { out, photo, page: shown } = await page.evaluate(play, [...still(130), draw(1.5), draw(2)]);
    assert.equal(out[1].image, true, 'kept at first: a picture that starts moving makes rasters from it');
    const held = out.at(-3);
    assert.deepEqual([held.image, held.rasters, held.decoded + held.rasterised], [false, [1.5], 0],
                     'holding still: the raster alone, nothing made again');
    assert.ok(same(held.pixels, out[0].pixels), 'drawn the same from the raster');
    const redrawn = out.at(-2);
    assert.deepEqual([redrawn.answer, redrawn.decoded, redrawn.rasterised], [1, 0, 0], 'drawn again at once');
    const grown = out.at(-1);
    assert.deepEqual([grown.answer, grown.decoded, grown.rasterised], [0, 1, 1], 'at a new scale: decoded again');
    assert.ok(photo.painted, 'the photo has the picture');
    assert.ok(!same(photo, shown), 'the photo drew it at its own place and scale');
  });
});

test('a moving picture without its image is drawn from a raster it has, and decoded again only when none is near', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const { out } = await page.evaluate(play, [...still(130), moving(1.4), moving(0.5)]);
    const [near, far] = out.slice(-2);
    assert.deepEqual([near.answer, near.decoded, near.rasterised], [2, 0, 0],
                     'within an octave below its raster: drawn from it as a stand-in, nothing made');
    assert.deepEqual([far.answer, far.decoded], [2, 1], 'further below: drawn from it meanwhile, and decoded again');
  });
});

test('a picture named soon is rasterised ahead, and its first frame waits for nothing', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const { out } = await page.evaluate(play, [[PREPARE_AT, 0, 1.5], { wait: 'rasterised' }, [], draw(1.5)]);
    const [asked, ready, shown] = out;
    assert.deepEqual([asked.answer, asked.rasters], [1, []], 'asking holds no frame, and draws nothing then');
    assert.deepEqual([ready.rasters, ready.image], [[1.5], true], 'the raster is made ahead');
    assert.ok(ready.ahead > 0, 'and counted as made ahead until it is drawn');
    assert.deepEqual([shown.answer, shown.decoded, shown.rasterised, shown.ahead], [1, 0, 0, 0],
                     'shown at once from the raster made ahead');
  });
});

test('past the budget of rasters made ahead, a picture named soon is decoded and keeps its image until first drawn', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const r = await page.evaluate(async () => {
      const { StagePainter } = await import('./js/stage_painter.js');
      const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="50" r="40" fill="#e05a8a"/></svg>';
      const box = { viewBox: { x: 0, y: 0, w: 100, h: 100 }, source: async () => svg };
      const painter = new StagePainter(document.createElement('canvas'), [box, box], () => {});
      const frame = (...ops) => painter.run(new Float64Array([1, 300, 150, 1, 0, 0, 300, 150, ...ops, 13]), 0, ops.length + 9,
                                            new Uint8Array(8));
      const until = async what => {
        for (let tries = 0; !what(); tries++) {
          if (tries > 400) throw new Error('waited in vain');
          await new Promise(done => setTimeout(done, 5));
        }
      };
      const [big, small] = painter.pictures;
      frame(17, 0, 21);  // a raster of some 17 MB, more than the budget
      await until(() => big.rasters.size > 0);
      frame(17, 1, 1.5);
      await until(() => small.image);
      const before = { rasters: small.rasters.size, made: painter.stats.rasterised };
      const answer = frame(2, 1, 1, 1.5, 0, 0, 1.5, 10, 10);
      return { before, answer, made: painter.stats.rasterised - before.made };
    });
    assert.equal(r.before.rasters, 0, 'no raster made ahead past the budget');
    assert.deepEqual([r.answer, r.made], [1, 1], 'its first frame waits for nothing and makes its raster from the image kept');
  });
});

test('a picture left while it is still decoding keeps nothing of it', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const left = await page.evaluate(async () => {
      const { StagePainter } = await import('./js/stage_painter.js');
      const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5"/></svg>';
      const painter = new StagePainter(document.createElement('canvas'), [{ viewBox: { x: 0, y: 0, w: 10, h: 10 },
                                                                            source: async () => svg }], () => {});
      const frame = (...ops) => painter.run(new Float64Array([1, 300, 150, 1, 0, 0, 300, 150, ...ops, 13]), 0,
                                            ops.length + 9, new Uint8Array(8));
      const answers = [frame(2, 0, 1, 1, 0, 0, 1, 0, 0), frame(16, 0)];
      const p = painter.pictures[0];
      while (p.decoding) await new Promise(done => setTimeout(done, 5));
      return { answers, image: !!p.image, decoded: painter.decoded.length, rasters: p.rasters.size };
    });
    assert.deepEqual(left, { answers: [0, 1], image: false, decoded: 0, rasters: 0 });
  });
});
