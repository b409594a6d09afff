// What the browser benchmarks (bench/web_*.mjs) share: Debian's chromium through playwright-core
// from tests/web/node_modules, the phone-sized page, the tab's memory and percentiles.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(path.join(root, 'tests/web/package.json'));
export const { chromium } = require('playwright-core');

// 844 x 390 CSS pixels, pixel ratio 3, touch: a child's phone held sideways.
export const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

export function chromiumPath() {
  return process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// The largest renderer process (the game's tab) of the browser that uses `profile`: { pid,
// mib: its resident memory (VmRSS), which counts the pages of Chromium's own code and fonts that
// every process shares, footprint: only what the tab holds of its own (RssAnon + RssShmem: its
// heaps, its rasters and the shared memory it hands the browser's other processes), near what
// Chromium's task manager calls its memory footprint }, in MiB.
export function tabRenderer(profile) {
  let best = { pid: 0, mib: 0, footprint: 0 };
  const field = (status, name) => Number(new RegExp(name + ':\\s+(\\d+)').exec(status)?.[1] || 0);
  for (const pid of fs.readdirSync('/proc').filter(n => /^\d+$/.test(n))) {
    try {
      // Chromium rewrites its command line into one string: the arguments, space-separated.
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').replace(/\0/g, ' ') + ' ';
      if (!cmd.includes(' --type=renderer ') || !cmd.includes(' --user-data-dir=' + profile + ' ')) continue;
      const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
      const kb = field(status, 'VmRSS');
      if (kb / 1024 > best.mib)
        best = { pid: Number(pid), mib: kb / 1024, footprint: (field(status, 'RssAnon') + field(status, 'RssShmem')) / 1024 };
    } catch (e) {
      // gone meanwhile
    }
  }
  return best;
}

// The resident memory of the game's tab, in MiB.
export function tabMemory(profile) { return tabRenderer(profile).mib; }

// Chromium's memory dump (memory-infra) of renderer `pid`, taken through DevTools session `cdp`:
// { allocators: each allocator's dump by name with its attributes as numbers (bytes in MiB),
// objects: Blink's counts of live objects (Document, Node, Resource, ...) }. Sizes are the
// effective ones where the dump gives them: a canvas's pixels live in PartitionAlloc and the
// dump also names them the canvas's, so the plain `size` of `malloc` counts them twice.
export async function memoryDump(cdp, pid) {
  const events = [];
  const collect = e => events.push(...e.value);
  cdp.on('Tracing.dataCollected', collect);
  const complete = new Promise(done => cdp.once('Tracing.tracingComplete', done));
  await cdp.send('Tracing.start', { transferMode: 'ReportEvents',
                                    traceConfig: { includedCategories: ['disabled-by-default-memory-infra'], excludedCategories: ['*'],
                                                   memoryDumpConfig: { triggers: [] } } });
  await cdp.send('Tracing.requestMemoryDump', { deterministic: true, levelOfDetail: 'detailed' });
  await cdp.send('Tracing.end');
  await complete;
  cdp.off('Tracing.dataCollected', collect);
  const dump = events.find(e => e.ph === 'v' && e.pid === pid && e.args && e.args.dumps && e.args.dumps.allocators);
  const allocators = {}, objects = {};
  for (const [name, d] of Object.entries(dump ? dump.args.dumps.allocators : {})) {
    const attrs = {};
    for (const [key, a] of Object.entries(d.attrs || {})) {
      if (a.type === 'string') continue;
      attrs[key] = a.units === 'bytes' ? parseInt(a.value, 16) / 1048576 : parseInt(a.value, 16);
    }
    allocators[name] = attrs;
    if (/^blink_objects\/[^/]+$/.test(name) && 'object_count' in attrs) objects[name.slice(14)] = attrs.object_count;
  }
  return { allocators, objects };
}

// What of the tab's memory a dump of it finds where, in MiB: the canvases' pixels, the rest of
// what malloc holds (committed, and of it in use), Blink's garbage-collected heap, its other
// partitions, V8's heap, shared memory (frames handed to the compositor), Skia's and the
// discardable caches; and the SVG documents (beside the page's own) alive or not yet collected.
export function tabBreakdown({ allocators, objects }) {
  const size = name => (allocators[name] ? allocators[name].effective_size ?? allocators[name].size ?? 0 : 0);
  const canvases = size('canvas');
  const partitions = allocators['malloc/partitions'] || {};
  return {
    canvases,
    'malloc beside the canvases': (partitions.size ?? size('malloc')) - canvases,
    'malloc in use beside the canvases': (partitions.allocated_objects_size ?? 0) - canvases,
    // Its pages as committed: the dump hands most of their effective size to Blink's objects.
    'Blink garbage-collected heap': allocators.blink_gc ? allocators.blink_gc.size ?? 0 : 0,
    'Blink partitions': size('partition_alloc'),
    'V8 heap': size('v8'),
    'shared memory': size('shared_memory'),
    'Skia and discardable caches': size('skia') + size('discardable'),
    documents: objects.Document ?? 0,
  };
}

export function percentile(values, p) {
  if (!values.length) return 0;
  const v = [...values].sort((a, b) => a - b);
  return v[Math.min(v.length - 1, Math.max(0, Math.ceil(p * v.length) - 1))];
}

// Chromium's switches for a quiet measurement (no GPU, no background traffic; no sandbox when
// run as root), and any the benchmark adds.
export function browserArgs(extra = []) {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', ...extra];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// A browser of its own with a fresh profile showing the phone-sized page: { context, profile,
// close }, where close ends the browser and removes the profile.
export async function phoneBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'makeover-bench-profile-'));
  const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath(), headless: true,
                                                                    args: browserArgs(), ...PHONE });
  return {
    context, profile,
    close: async () => {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page of its own in `browser`, phone-sized, showing the game at `url` with `query` once it is
// ready: { context, page, cdp } (cdp: a DevTools session of the page, to slow its CPU or touch).
export async function openPhonePage(browser, url, query) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  page.on('pageerror', e => console.error('page error:', e.message));
  const cdp = await context.newCDPSession(page);
  await page.goto(url + query);
  await page.waitForFunction(() => window.makeover && window.makeover.ready, null, { timeout: 120000 });
  return { context, page, cdp };
}

// Prints one JSON object of what measure(browser, rate) finds in a headless chromium at normal
// speed ("cpu1x") and with the CPU slowed four times ("cpu4x").
export async function printAtBothSpeeds(measure) {
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args: browserArgs() });
  try {
    const result = {};
    for (const rate of [1, 4]) result[`cpu${rate}x`] = await measure(browser, rate);
    console.log(JSON.stringify(result));
  } finally {
    await browser.close();
  }
}
