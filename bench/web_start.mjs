// The browser game's start, as a child's phone meets it: a fresh profile on a phone-sized page
// (844 x 390 CSS pixels, pixel ratio 3, touch) opens the game served on localhost, and the time
// to its first frame, the requests and the bytes are taken; then the same profile opens it again
// (warm: service worker and caches filled). Each at normal CPU and slowed 4x (a mid-range phone).
// Prints rows `| name | value | unit |`, medians of WEB_RUNS runs (default 3).
//
//   node bench/web_start.mjs [SITE_DIR]     (default build/web/site; BASE_URL=... uses a server)
//
// Debian's chromium through playwright-core from tests/web/node_modules.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(path.join(root, 'tests/web/package.json'));
const { chromium } = require('playwright-core');

const RUNS = Number(process.env.WEB_RUNS || 3);
const RATES = (process.env.WEB_RATES || '1,4').split(',').map(Number);
const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

async function serve(site) {
  if (process.env.BASE_URL) return { url: process.env.BASE_URL, stop() {} };
  const server = spawn('python3', [path.join(root, 'platform/web/serve.py'), site, '--host', '127.0.0.1', '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((done, fail) => {
    let text = '';
    server.stdout.on('data', d => {
      text += d;
      if (text.includes('\n')) done(text.split('\n')[0].trim());
    });
    server.on('exit', code => fail(new Error('serve.py ended with ' + code)));
  });
  return { url, stop: () => server.kill() };
}

function chromiumPath() {
  return process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// The resident memory of the renderer processes under the browser that uses `profile`, in MiB.
function rendererMemory(profile) {
  const procs = new Map();
  for (const pid of fs.readdirSync('/proc').filter(n => /^\d+$/.test(n))) {
    try {
      const args = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
      const ppid = Number(fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
      const rss = Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] || 0);
      procs.set(Number(pid), { ppid, args, rss });
    } catch (e) {
      // gone meanwhile
    }
  }
  const top = [...procs].filter(([, p]) => p.args.some(a => a === '--user-data-dir=' + profile) &&
                                           !p.args.some(a => a.startsWith('--type='))).map(([pid]) => pid);
  const under = new Set(top);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, p] of procs) if (!under.has(pid) && under.has(p.ppid)) { under.add(pid); grew = true; }
  }
  let kb = 0;
  for (const pid of under) if (procs.get(pid).args.includes('--type=renderer')) kb += procs.get(pid).rss;
  return kb / 1024;
}

// Opens the game in `context` at CPU `rate`; resolves to { ms, requests, bytes, gzipped }.
async function open(context, url, rate) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  const seen = [];
  const onFinished = r => seen.push(r);
  context.on('requestfinished', onFinished);
  await page.goto(url + '?ads=none', { waitUntil: 'commit' });
  const ms = await page.waitForFunction(() => window.makeover && window.makeover.ready && performance.now(),
                                        null, { timeout: 300000, polling: 'raf' }).then(h => h.jsonValue());
  context.off('requestfinished', onFinished);
  let bytes = 0, gzipped = 0, requests = 0;
  for (const r of seen) {
    const response = await r.response();
    if (!response || response.fromServiceWorker()) continue;
    requests++;
    const sizes = await r.sizes();
    bytes += sizes.responseBodySize + sizes.responseHeadersSize;
    const encoding = (await response.allHeaders())['content-encoding'];
    if (encoding) {
      gzipped += sizes.responseBodySize;
    } else {
      try {
        gzipped += zlib.gzipSync(await response.body(), { level: 6 }).length;
      } catch (e) {
        gzipped += sizes.responseBodySize;
      }
    }
  }
  return { page, cdp, ms, requests, bytes, gzipped };
}

const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function run(url, rate) {
  const results = { cold: [], warm: [], requests: [], bytes: [], gzipped: [], warmRequests: [], memory: [] };
  for (let i = 0; i < RUNS; i++) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'makeover-bench-profile-'));
    const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync'];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath(), headless: true,
                                                                      args, ...PHONE });
    try {
      const cold = await open(context, url, rate);
      results.cold.push(cold.ms);
      results.requests.push(cold.requests);
      results.bytes.push(cold.bytes);
      results.gzipped.push(cold.gzipped);
      // The service worker has the game once it controls the page and its install is done.
      await cold.page.evaluate(async () => {
        if (!('serviceWorker' in navigator)) return;
        await navigator.serviceWorker.ready;
      });
      await new Promise(done => setTimeout(done, 1500));
      results.memory.push(rendererMemory(profile));
      await cold.page.close();
      const warm = await open(context, url, rate);
      results.warm.push(warm.ms);
      results.warmRequests.push(warm.requests);
      await warm.page.close();
    } finally {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
  const cpu = rate === 1 ? 'normal CPU' : `CPU slowed ${rate}x`;
  return [
    [`Web cold start to first frame (${cpu})`, median(results.cold), 'ms'],
    [`Web warm start to first frame (${cpu})`, median(results.warm), 'ms'],
    [`Web cold start requests (${cpu})`, median(results.requests), 'requests'],
    [`Web cold start bytes transferred (${cpu})`, median(results.bytes) / 1024, 'KiB'],
    [`Web cold start bytes gzipped (${cpu})`, median(results.gzipped) / 1024, 'KiB'],
    [`Web warm start network requests (${cpu})`, median(results.warmRequests), 'requests'],
    [`Web tab memory after start (${cpu})`, median(results.memory), 'MiB'],
  ];
}

const site = process.argv[2] || path.join(root, 'build/web/site');
const server = await serve(site);
try {
  const rows = [];
  for (const rate of RATES) rows.push(...await run(server.url, rate));
  for (const [name, value, unit] of rows) console.log(`| ${name} | ${value.toPrecision(4)} | ${unit} |`);
} finally {
  server.stop();
}
