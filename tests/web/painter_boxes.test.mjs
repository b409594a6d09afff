// A frame that draws several boxes draws each in a pass of its own, and a pass leaves out the
// pictures and groups that miss its box. What each box shows must still be what a whole repaint
// shows, for groups whose members straddle two boxes, masks and tints, paint layers, run-time
// pictures and pictures asked for ahead inside a group only the second box meets, and pictures
// drawn from a stand-in there; and the painter must still say where it drew stand-ins.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, onTablet, openGame } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const W = 600, H = 400;
// The two boxes the frame draws (x0 y0 x1 y1), side by side with a gap between them.
const BOXES = [[20, 20, 220, 180], [300, 40, 560, 360]];

// Commands: a picture (0: a round blob, 1: a bar, 2: a square painted to its edges) at scale s
// with its top left at x y; the same for one whose scale is changing, or turned; groups.
const still = (id, s, x, y, alpha = 1) => [2, id, alpha, s, 0, 0, s, x, y];
const moving = (id, s, x, y) => [14, id, 1, s, 0, 0, s, x, y];
const turned = (id, s, x, y) => [2, id, 1, s * 0.8, s * 0.6, -s * 0.6, s * 0.8, x, y];
const group = (box, body, alpha, tint) => [7, ...box, ...body, ...(tint === undefined ? [] : [9, tint]), 10, alpha];
const masked = (box, body, shape) => [7, ...box, ...body, 7, ...box, ...shape, 8, 10, 1];
// A paint layer (key 1) of three segments in a layer box near the second box, and drawing it.
const strokes = [5, 1, 1, 1, 0, 0, 1, 0, 0, 320, 200, 520, 340, 0, 0, W, H, 3,
                 330, 210, 500, 330, 14, 0xd62f6b, 500, 210, 340, 320, 9, 0x3a7bd5, 420, 260, 420, 260, 20, 0x2a9d8f,
                 6, 1, 0.9, 1, 0, 0, 1, 0, 0];
// A run-time picture (key 7) of 40 x 30 pixels handed in this frame at u8[64...].
const image = (x, y) => [4, 7, 40, 30, 64, 1, 1.5, 0, 0, 1.5, x, y];

const CASES = [
  // One reaches a third of a pixel into the first box, one ends as far short of the second.
  { what: 'pictures at the very edges of the boxes',
    frame: [...still(2, 1.013, -20.22, 60), ...still(2, 0.77, 560.4, 200), ...still(0, 1, 80, 60), ...still(0, 1, 380, 160)] },
  { what: 'an opacity group whose pictures straddle both boxes',
    frame: group([0, 0, W, H], [...still(0, 1, 60, 40), ...still(0, 1.1, 380, 120), ...still(1, 2.4, 150, 60),
                                 ...turned(1, 1.5, 250, 150)], 0.6) },
  { what: 'a tinted group in the second box only',
    frame: [...still(0, 1, 40, 40), ...group([310, 50, 520, 300], [...still(0, 1.5, 330, 70), ...still(1, 1, 420, 200)], 0.8, 0x2a9d8f)] },
  { what: 'a tinted group over both boxes, inside a faded one',
    frame: group([0, 0, W, H], [...still(1, 1, 30, 150), ...group([10, 10, 590, 390], [...still(0, 3, 120, 30)], 1, 0x7a4fb5)], 0.7) },
  { what: 'a masked group across both boxes',
    frame: masked([0, 0, W, H], [...still(1, 4, 20, 30), ...still(0, 2, 250, 100)], [...still(0, 3, 100, 40)]) },
  { what: 'a masked group in the second box only',
    frame: [...still(1, 1, 30, 30), ...masked([310, 50, 550, 350], [...still(1, 2.5, 320, 60)], [...still(0, 2, 340, 80)])] },
  { what: 'paint strokes in a group in the second box only',
    frame: [...still(0, 1, 50, 50), ...group([300, 190, 540, 350], strokes, 0.75)] },
  { what: 'a picture to decode ahead asked for in a group in the second box only',
    frame: [...still(0, 1, 50, 50), ...group([330, 100, 420, 160], [15, 3, ...still(1, 1, 340, 110)], 0.5)], ahead: true },
  { what: 'a run-time picture in a group in the second box only',
    frame: [...still(0, 1, 50, 50), ...group([330, 100, 420, 160], image(340, 110), 0.5)] },
  { what: 'a picture from a stand-in in the second box only',
    history: [still(0, 1, 350, 80)], frame: [...still(1, 1, 40, 40), ...moving(0, 1.3, 350, 80)], standIns: true },
  { what: 'a stand-in inside a group in the second box only',
    history: [still(0, 1, 350, 80)], frame: [...still(1, 1, 40, 40), ...group([320, 60, 560, 340], moving(0, 1.4, 350, 80), 0.9)],
    standIns: true },
];

// Runs in the page: two painters, each over a canvas of its own, draw every picture but the last
// (so no later frame waits for one), the frames of `history` over the whole canvas, then a bare frame; then
// one draws `frame` over the whole canvas and the other draws it in `boxes` only. Returns for
// each box whether the two canvases hold the same pixels there (and whether the frame shows
// anything there), what each run answered, where each drew stand-ins, how many pictures and
// groups the boxes left out, whether they waited for a picture and whether each painter is
// decoding the last picture.
async function drawInBoxes({ history, frame, boxes, W, H }) {
  const { StagePainter } = await import('./js/stage_painter.js');
  const pictures = [
    { viewBox: { x: 0, y: 0, w: 100, h: 100 },
      svg: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="50" r="46" fill="#e05a8a"/>' +
           '<circle cx="35" cy="40" r="12" fill="#ffffff" fill-opacity="0.7"/></svg>' },
    { viewBox: { x: 0, y: 0, w: 80, h: 30 },
      svg: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80 30"><rect x="2" y="2" width="76" height="26" rx="8" ' +
           'fill="#3a7bd5" fill-opacity="0.8"/></svg>' },
    { viewBox: { x: 0, y: 0, w: 40, h: 40 },
      svg: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"><rect width="40" height="40" fill="#f4a261"/></svg>' },
    // Only ever decoded ahead, never drawn.
    { viewBox: { x: 0, y: 0, w: 10, h: 10 }, svg: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5"/></svg>' },
  ].map(p => ({ viewBox: p.viewBox, source: async () => p.svg }));
  const u8 = new Uint8Array(64 + 40 * 30 * 4);
  for (let k = 0; k < 40 * 30; k++) u8.set([(k * 7) % 256, 120, (k * 3) % 256, 200], 64 + 4 * k);
  const newPainter = () => {
    const canvas = document.createElement('canvas');
    canvas.width = W;
    canvas.height = H;
    return new StagePainter(canvas, pictures, () => {});
  };
  const commands = (drawn, body) => new Float64Array([1, W, H, drawn.length, ...drawn.flat(), ...body, 13]);
  const run = async (painter, f64) => {
    for (let tries = 0; ; tries++) {
      const answer = painter.run(f64, 0, f64.length, u8);
      if (answer) return answer;
      if (tries > 400) throw new Error('the pictures were never decoded');
      await new Promise(done => setTimeout(done, 5));
    }
  };
  const standIns = painter => {
    const out = new Float64Array(4 * 8);
    const n = painter.copyStandIns(out, 0, 8);
    return Array.from({ length: n }, (_, k) => [...out.slice(4 * k, 4 * k + 4)]);
  };
  const whole = newPainter(), inBoxes = newPainter();
  const everyPicture = pictures.slice(0, 3).flatMap((p, id) => [2, id, 1, 1, 0, 0, 1, 0, 0]);
  for (const painter of [whole, inBoxes]) {
    for (const body of [everyPicture, ...history]) await run(painter, commands([[0, 0, W, H]], body));
    await run(painter, commands([[0, 0, W, H]], []));
  }
  const answers = [await run(whole, commands([[0, 0, W, H]], frame))];
  const skippedBefore = inBoxes.stats.skipped, heldBefore = inBoxes.stats.held;
  answers.push(await run(inBoxes, commands(boxes, frame)));
  const pixels = (painter, [x0, y0, x1, y1]) => painter.canvas.getContext('2d').getImageData(x0, y0, x1 - x0, y1 - y0).data;
  const bare = newPainter();
  await run(bare, commands([[0, 0, W, H]], []));
  return {
    boxes: boxes.map(box => {
      const a = pixels(whole, box), b = pixels(inBoxes, box), c = pixels(bare, box);
      return { same: a.every((v, i) => v === b[i]), shows: a.some((v, i) => v !== c[i]) };
    }),
    answers,
    standIns: [standIns(whole), standIns(inBoxes)],
    skipped: inBoxes.stats.skipped - skippedBefore,
    held: inBoxes.stats.held - heldBefore,
    ahead: [whole, inBoxes].map(p => p.ahead.includes(p.pictures[3]) || !!p.pictures[3].decoding || !!p.pictures[3].image),
  };
}

test('each box of a frame drawn by itself shows what a whole repaint shows', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    for (const c of CASES) {
      const r = await page.evaluate(drawInBoxes, { history: c.history || [], frame: c.frame, boxes: BOXES, W, H });
      assert.ok(r.boxes.every(b => b.shows), `${c.what}: the frame shows something in each box ${JSON.stringify(r.boxes)}`);
      assert.deepEqual(r.boxes.map(b => b.same), [true, true], `${c.what}: the boxes that differ from a whole repaint`);
      assert.ok(r.skipped > 0 && r.held === 0, `${c.what}: a pass left something out (${r.skipped}), drawn at once (${r.held})`);
      const answer = c.standIns ? 2 : 1;
      assert.deepEqual(r.answers, [answer, answer], `${c.what}: what the whole repaint and the boxes answered`);
      assert.deepEqual(r.standIns[1], r.standIns[0], `${c.what}: where the boxes drew stand-ins`);
      assert.deepEqual(r.ahead, [!!c.ahead, !!c.ahead], `${c.what}: whether the picture asked for ahead is being decoded`);
      if (c.standIns) assert.equal(r.standIns[1].length, 1, `${c.what}: one stand-in`);
    }
  });
});
