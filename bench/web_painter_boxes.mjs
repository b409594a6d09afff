// The page's painter drawing a busy frame of the game in the most boxes a frame has (8), each
// drawn in a pass of its own, against drawing it whole: the frame is what the game sends for a
// whole repaint of the title screen, the hair wash and the makeup panel on a phone-sized page
// (844 x 390 CSS pixels, three device pixels each) in Debian's chromium, headless, played again
// by a painter of its own over a canvas of the stage's size, once in one box over the whole
// canvas and once in 8 small boxes spread over it. Times each run with the canvas's own drawing
// of it (a pixel read back after it), p50 and p95 of WEB_PAINTER_REPEATS (default 40), and
// counts the pictures and groups the passes leave out, at normal speed and with the CPU slowed
// four times. Prints one JSON object; bench/run --web prints it as rows.
//
//   node bench/web_painter_boxes.mjs URL   (the site served, e.g. by platform/web/serve.py; or BASE_URL=URL)
import { openPhonePage, percentile, printAtBothSpeeds } from './browser_common.mjs';

const url = (process.argv[2] || '').startsWith('http') ? process.argv[2] : process.env.BASE_URL;
if (!url) {
  console.error('usage: node bench/web_painter_boxes.mjs URL   (or BASE_URL=URL)');
  process.exit(2);
}
const REPEATS = Number(process.env.WEB_PAINTER_REPEATS || 40);

// The screens, each reached by its command lines from the one before.
const SCREENS = [
  ['title', ['frames 302']],
  ['hair', ['tap playBtn', 'tap sampon_btn', 'frames 83']],
  ['makeup', ['show . 3', 'tap machiaj_btn', 'frames 30']],
];

// Runs in the page: the commands of a whole repaint of what it shows now, with the wasm heap
// they point into (texts and run-time pictures).
async function capture() {
  const painter = window.makeover.painter;
  const run = painter.run;
  let frame = null;
  painter.run = function (f64, at, count, u8) {
    frame = { f64: f64.slice(at, at + count), u8: new Uint8Array(u8) };
    return run.call(this, f64, at, count, u8);
  };
  try {
    await window.makeover.paint();
  } finally {
    painter.run = run;
  }
  window.__captured = frame;
}

// Runs in the page: plays the captured frame `repeats` times in one box and in 8, by a painter of
// its own; the times (painter and canvas) and what the passes left out.
async function replay(repeats) {
  const { StagePainter } = await import('./js/stage_painter.js');
  const { f64, u8 } = window.__captured;
  const W = f64[1], H = f64[2], rest = f64.subarray(4 + 4 * f64[3]);
  const pictures = window.makeover.painter.pictures.map(p => (p ? { source: p.source, viewBox: p.vb } : null));
  const canvas = document.createElement('canvas');
  canvas.width = W;
  canvas.height = H;
  const painter = new StagePainter(canvas, pictures, () => {});
  const ctx = canvas.getContext('2d');
  const framed = boxes => {
    const out = new Float64Array(4 + 4 * boxes.length + rest.length);
    out.set([1, W, H, boxes.length, ...boxes.flat()]);
    out.set(rest, 4 + 4 * boxes.length);
    return out;
  };
  // A grid of 4 x 2 cells, a box in the middle of each, 40 % of its size.
  const small = [];
  for (let row = 0; row < 2; row++) {
    for (let col = 0; col < 4; col++) {
      const cw = W / 4, ch = H / 2;
      const x0 = Math.round(col * cw + 0.3 * cw), y0 = Math.round(row * ch + 0.3 * ch);
      small.push([x0, y0, Math.round(x0 + 0.4 * cw), Math.round(y0 + 0.4 * ch)]);
    }
  }
  const whole = framed([[0, 0, W, H]]), boxes = framed(small);
  // Every picture decoded and rasterised first.
  for (let tries = 0; painter.run(whole, 0, whole.length, u8) !== 1; tries++) {
    if (tries > 2000) throw new Error('the pictures were never decoded');
    await new Promise(done => setTimeout(done, 5));
  }
  const timed = f => {
    const times = [];
    const skipped = painter.stats.skipped || 0;
    for (let k = 0; k < repeats; k++) {
      const start = performance.now();
      painter.run(f, 0, f.length, u8);
      ctx.getImageData(0, 0, 1, 1);
      times.push(performance.now() - start);
    }
    return { times, leftOut: ((painter.stats.skipped || 0) - skipped) / repeats };
  };
  return { whole: timed(whole), boxes: timed(boxes), commands: rest.length };
}

async function measure(browser, rate) {
  const { context, page, cdp } = await openPhonePage(browser, url, '?nosw&ads=none&paused');
  const out = {};
  for (const [name, lines] of SCREENS) {
    for (const line of lines) await page.evaluate(l => window.makeover.command(l), line);
    await page.evaluate(capture);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    const r = await page.evaluate(replay, REPEATS);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    out[name] = {
      whole_p50_ms: percentile(r.whole.times, 0.5), whole_p95_ms: percentile(r.whole.times, 0.95),
      boxes8_p50_ms: percentile(r.boxes.times, 0.5), boxes8_p95_ms: percentile(r.boxes.times, 0.95),
      boxes8_left_out_per_frame: r.boxes.leftOut,
    };
  }
  await context.close();
  return out;
}

await printAtBothSpeeds(measure);
