// Frame intervals of the web game in Debian's chromium, headless, on a phone-sized page (844 x
// 390 CSS pixels, three device pixels each, touch): the title screen after its intro, where only
// its idle motion moves ("still"), a finger dragging on the hair of the hair wash, and painting
// over 2,000 strokes, each at normal speed and with the CPU slowed four times: the intervals
// between animation frames (and the share of them that missed a display frame), the stage frames
// drawn a second, the share of the canvas each draws and in how many boxes, the pictures and
// groups a box's pass leaves out, the time the page's painter takes for a frame (its run()) and
// the main thread's whole work on a frame, p50 and p95 of each. Prints one JSON object; bench/run
// --web prints it as rows.
//
//   node bench/web_frames.mjs URL      (the site served, e.g. by platform/web/serve.py; or BASE_URL=URL)
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { openPhonePage, percentile, printAtBothSpeeds } from './browser_common.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

const url = (process.argv[2] || '').startsWith('http') ? process.argv[2] : process.env.BASE_URL;
if (!url) {
  console.error('usage: node bench/web_frames.mjs URL   (or BASE_URL=URL)');
  process.exit(2);
}
const SECONDS = Number(process.env.WEB_FRAMES_SECONDS || 3);

const sleep = ms => new Promise(done => setTimeout(done, ms));

// The page counts its animation frames and the painter's frames from now on, and times each of
// the painter's runs.
async function startCounting(page) {
  await page.evaluate(() => {
    const st = window.makeover.stats();
    const m = window.__frames = { times: [], painting: [], painted: st.frames, pixels: st.drawnPixels, boxes: st.boxes,
                                   skipped: st.skipped || 0, on: true };
    const painter = window.makeover.painter;
    if (!painter.untimedRun) {
      painter.untimedRun = painter.run;
      painter.run = function (...args) {
        const start = performance.now();
        const answer = this.untimedRun(...args);
        if (window.__frames && window.__frames.on) window.__frames.painting.push(performance.now() - start);
        return answer;
      };
    }
    // How long the page's main thread works on a frame, the canvas's own drawing of the
    // painter's commands included: from the frame's start until a message posted in it arrives,
    // after the frame is rendered.
    m.work = [];
    const channel = new MessageChannel();
    let from = 0;
    channel.port1.onmessage = () => { if (m.on) m.work.push(performance.now() - from); };
    const tick = t => {
      if (!m.on) return;
      m.times.push(t);
      from = t;
      channel.port2.postMessage(0);
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
}

async function stopCounting(page) {
  const m = await page.evaluate(() => {
    const f = window.__frames;
    f.on = false;
    const st = window.makeover.stats();
    const canvas = document.getElementById('stage');
    return { times: f.times, painting: f.painting, work: f.work, painted: st.frames - f.painted, pixels: st.drawnPixels - f.pixels,
             boxes: st.boxes - f.boxes, skipped: (st.skipped || 0) - f.skipped,
             canvas: canvas.width * canvas.height };
  });
  const intervals = m.times.slice(1).map((t, i) => t - m.times[i]);
  const seconds = m.times.length > 1 ? (m.times[m.times.length - 1] - m.times[0]) / 1000 : 0;
  // late: the share of intervals over 20 ms, a display frame or more missed (the percentiles only
  // ever land on whole display frames).
  return { p50_ms: percentile(intervals, 0.5), p95_ms: percentile(intervals, 0.95), max_ms: Math.max(0, ...intervals),
           late_pct: intervals.length ? 100 * intervals.filter(v => v > 20).length / intervals.length : 0,
           redraws_per_s: seconds > 0 ? m.painted / seconds : 0,
           drawn_share_pct: m.painted > 0 ? 100 * m.pixels / (m.painted * m.canvas) : 0,
           boxes_per_frame: m.painted > 0 ? m.boxes / m.painted : 0, left_out_per_frame: m.painted > 0 ? m.skipped / m.painted : 0,
           painter_p50_ms: percentile(m.painting, 0.5), painter_p95_ms: percentile(m.painting, 0.95),
           frame_work_p50_ms: percentile(m.work, 0.5), frame_work_p95_ms: percentile(m.work, 0.95) };
}

async function command(page, line) { return page.evaluate(l => window.makeover.command(l), line); }

async function toClient(page, x, y) { return page.evaluate(([sx, sy]) => window.makeover.stageToClient(sx, sy), [x, y]); }

// A finger moving along `points` (stage units), one move every frame or so, for SECONDS.
async function drag(page, cdp, points) {
  const client = [];
  for (const [x, y] of points) client.push(await toClient(page, x, y));
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p[0], y: p[1] }] : [] });
  await touch('touchStart', client[0]);
  const end = Date.now() + SECONDS * 1000;
  for (let i = 1; Date.now() < end; i++) {
    await touch('touchMove', client[i % client.length]);
    await sleep(16);
  }
  await touch('touchEnd', null);
}

// `n` points of a wobbly loop: x swings about its centre by a sine, y by a cosine, each
// [centre, reach, slowness].
function loop(n, [x, dx, kx], [y, dy, ky]) {
  return Array.from({ length: n }, (_, i) => [x + dx * Math.sin(i / kx), y + dy * Math.cos(i / ky)]);
}

// The frames counted while a finger drags along `points`.
async function countedDrag(page, cdp, points) {
  await startCounting(page);
  await drag(page, cdp, points);
  return stopCounting(page);
}

async function measure(browser, rate) {
  const { context, page, cdp } = await openPhonePage(browser, url, '?nosw&ads=none');
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  const out = {};

  // The title screen after its intro: nothing moves but its idle motion.
  await command(page, 'frames 302');
  await sleep(1500);
  await startCounting(page);
  await sleep(SECONDS * 1000);
  out.still = await stopCounting(page);

  // Washing the hair: the shampoo's foam grows under the finger.
  for (const line of ['tap playBtn', 'tap sampon_btn', 'frames 83']) await command(page, line);
  await sleep(500);
  out.hair = await countedDrag(page, cdp, loop(24, [330, 40, 4], [110, 25, 3]));

  // Painting on the makeup panel over 2,000 strokes already there.
  for (const line of ['show . 3', 'tap machiaj_btn', 'tap machiaj.machiaj3', 'down 330 200']) await command(page, line);
  await command(page, 'repeat 1000 move 330 200 ; move 360 215');
  await command(page, 'up 360 215');
  await sleep(500);
  out.paint = await countedDrag(page, cdp, loop(30, [320, 50, 5], [200, 20, 4]));
  out.paint.segments = Number((await command(page, 'paint machiaj')).at(-1).match(/segments=(\d+)/)?.[1] || 0);

  await context.close();
  return out;
}

await printAtBothSpeeds(measure);
