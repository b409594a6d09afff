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

// The memory of the largest renderer process (the game's tab) of the browser that uses
// `profile`, in MiB: `rss` is its resident memory (VmRSS), which counts the pages of Chromium's
// own code and fonts that every process shares; `footprint` only what the tab holds of its own
// (RssAnon + RssShmem: its heaps, its rasters and the shared memory it hands the browser's
// other processes), near what Chromium's task manager calls its memory footprint.
export function tabMemories(profile) {
  let rss = 0, footprint = 0;
  const field = (status, name) => Number(new RegExp(name + ':\\s+(\\d+)').exec(status)?.[1] || 0);
  for (const pid of fs.readdirSync('/proc').filter(n => /^\d+$/.test(n))) {
    try {
      // Chromium rewrites its command line into one string: the arguments, space-separated.
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').replace(/\0/g, ' ') + ' ';
      if (!cmd.includes(' --type=renderer ') || !cmd.includes(' --user-data-dir=' + profile + ' ')) continue;
      const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
      const kb = field(status, 'VmRSS');
      if (kb <= rss) continue;
      rss = kb;
      footprint = field(status, 'RssAnon') + field(status, 'RssShmem');
    } catch (e) {
      // gone meanwhile
    }
  }
  return { rss: rss / 1024, footprint: footprint / 1024 };
}

// The resident memory of the game's tab, in MiB (tabMemories().rss).
export function tabMemory(profile) { return tabMemories(profile).rss; }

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
