// The browser tab's memory while a child plays a whole makeover, stage 1 to the photo, on a
// phone-sized page (844 x 390 CSS pixels, pixel ratio 3, touch) in Debian's chromium, headless:
// the whole-makeover driver script (tests/scripts/full_makeover_house.txt with its parts) is
// played on the page, and the page draws every frame of it, one game frame per animation frame.
// The resident memory of the tab's renderer process is read every 100 ms: its peak and what is
// left at the end, and after a forced garbage collection; and the same of its own memory alone
// (its footprint: the resident memory less the pages of Chromium's code and fonts it shares). Also the most the painter kept of
// picture rasters and group layers, the frames held waiting for a picture to decode, the pictures
// decoded and the SVG documents they were decoded in, the stage frames drawn and the intervals
// between animation frames while it plays; and where Chromium's memory dump finds the tab's
// memory at the end (the canvases' pixels, malloc beside them, Blink's heaps, V8, shared memory,
// Skia's caches, the documents alive or not yet collected). Prints one JSON object of medians of WEB_RUNS runs
// (default 3); bench/run --web prints it as rows.
//
//   node bench/web_play_memory.mjs URL   (the site served, e.g. by platform/web/serve.py; or BASE_URL=URL)
import fs from 'node:fs';
import path from 'node:path';
import { memoryDump, root, tabBreakdown, tabRenderer, percentile, phoneBrowser } from './browser_common.mjs';


const url = (process.argv[2] || '').startsWith('http') ? process.argv[2] : process.env.BASE_URL;
if (!url) {
  console.error('usage: node bench/web_play_memory.mjs URL   (or BASE_URL=URL)');
  process.exit(2);
}
const RUNS = Number(process.env.WEB_RUNS || 3);
const SCRIPT = path.join(root, 'tests/scripts/full_makeover_house.txt');

// The script's lines with its parts in place, comments and screenshots left out (the page takes
// none), and the checks of the headless driver's own advert banner (the page's is the page's): each `frames N` and `wait MS` becomes steps of one game frame, so the page draws them all.
function scriptLines(file) {
  const lines = [];
  for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
    const line = raw.trim();
    if (line.startsWith('#include ')) lines.push(...scriptLines(path.join(path.dirname(SCRIPT), 'parts', line.slice(9))));
    else if (line && !line.startsWith('#') && !line.startsWith('screenshot ') && !line.includes('promo_banner'))
      lines.push(line);
  }
  return lines;
}

// Plays `lines` in the page: a frame step, then an animation frame for the page to draw it.
// Resolves to the failures the driver printed, the animation frame times and the painter's counts.
async function play(page, lines) {
  return page.evaluate(async lines => {
    const m = window.makeover;
    m.pause();
    const times = [];
    // The most the painter kept at once: picture rasters and the offscreen layers of groups.
    let rasters = 0, layers = 0;
    const kept = () => {
      const p = m.painter;
      rasters = Math.max(rasters, p.rasterBytes);
      layers = Math.max(layers, p.layers.reduce((n, l) => n + (l ? 4 * l.canvas.width * l.canvas.height : 0), 0));
    };
    const nextFrame = () => new Promise(done => requestAnimationFrame(t => { times.push(t); kept(); done(); }));
    const failures = [];
    const run = line => {
      for (const printed of m.command(line)) if (printed.startsWith('error')) failures.push(line + ': ' + printed);
    };
    const before = m.stats();
    for (const line of lines) {
      const [word, arg] = line.split(/\s+/);
      if (word === 'frames') {
        for (let i = 0; i < Number(arg); i++) { run('frames 1'); await nextFrame(); }
      } else if (word === 'wait') {
        // A frame's time or less a step: at most one game frame falls within each.
        for (let left = Number(arg); left > 0; left -= 20) { run('wait ' + Math.min(20, left)); await nextFrame(); }
      } else {
        run(line);
        await nextFrame();
      }
    }
    const after = m.stats();
    return { failures, times, rasters: rasters / 1048576, layers: layers / 1048576, held: after.held - before.held, frames: after.frames - before.frames,
             decoded: after.decoded - before.decoded, sheets: after.sheets - before.sheets, rasterised: after.rasterised - before.rasterised };
  }, lines);
}

async function once(lines) {
  const { context, profile, close } = await phoneBrowser();
  try {
    const page = await context.newPage();
    page.on('pageerror', e => console.error('page error:', e.message));
    await page.goto(url + '?nosw&ads=house');
    await page.waitForFunction(() => window.makeover && window.makeover.ready, null, { timeout: 120000 });
    const start = tabRenderer(profile);
    let peak = start.mib, peakOwn = start.footprint;
    const sample = () => {
      const now = tabRenderer(profile);
      peak = Math.max(peak, now.mib);
      peakOwn = Math.max(peakOwn, now.footprint);
      return now;
    };
    const sampler = setInterval(sample, 100);
    let played;
    try {
      played = await play(page, lines);
    } finally {
      clearInterval(sampler);
    }
    if (played.failures.length) throw new Error('the makeover did not play through:\n' + played.failures.join('\n'));
    // What stays once the last frames are drawn.
    await new Promise(done => setTimeout(done, 1000));
    const end = sample();
    // Where Chromium's memory dump finds it.
    const cdp = await context.newCDPSession(page);
    const where = tabBreakdown(await memoryDump(cdp, tabRenderer(profile).pid));
    // And what of it is garbage or caches: after a full collection and a memory-pressure signal.
    await cdp.send('HeapProfiler.collectGarbage');
    await cdp.send('Memory.simulatePressureNotification', { level: 'critical' });
    await new Promise(done => setTimeout(done, 1000));
    const collected = tabRenderer(profile);
    const intervals = played.times.slice(1).map((t, i) => t - played.times[i]);
    return { start: start.mib, peak, end: end.mib, collected: collected.mib, startOwn: start.footprint, peakOwn,
             endOwn: end.footprint, collectedOwn: collected.footprint, rasters: played.rasters, layers: played.layers, held: played.held, frames: played.frames, decoded: played.decoded,
             sheets: played.sheets, where,
             rasterised: played.rasterised, p50: percentile(intervals, 0.5), p95: percentile(intervals, 0.95),
             max: Math.max(0, ...intervals) };
  } finally {
    await close();
  }
}

const lines = scriptLines(SCRIPT);
const runs = [];
for (let i = 0; i < RUNS; i++) runs.push(await once(lines));
const median = key => percentile(runs.map(r => r[key]), 0.5);
console.log(JSON.stringify({
  'whole makeover on a phone': {
    'tab memory after start_mib': median('start'),
    'tab memory peak while playing_mib': median('peak'),
    'tab memory at the end_mib': median('end'),
    'tab memory at the end after a garbage collection_mib': median('collected'),
    'tab footprint after start_mib': median('startOwn'),
    'tab footprint peak while playing_mib': median('peakOwn'),
    'tab footprint at the end_mib': median('endOwn'),
    'tab footprint at the end after a garbage collection_mib': median('collectedOwn'),
    'picture rasters kept, most at once_mib': median('rasters'),
    'offscreen layers of groups kept, most at once_mib': median('layers'),
    'frames held waiting for a decode': median('held'),
    'stage frames drawn': median('frames'),
    'pictures decoded': median('decoded'),
    'SVG documents decoded': median('sheets'),
    'rasters made': median('rasterised'),
    ...Object.fromEntries(Object.keys(runs[0].where).map(k => [
      'at the end, ' + k + (k === 'documents' ? '' : '_mib'), percentile(runs.map(r => r.where[k]), 0.5)])),
    'animation frame interval p50_ms': median('p50'),
    'animation frame interval p95_ms': median('p95'),
    'animation frame interval max_ms': median('max'),
  },
}));
