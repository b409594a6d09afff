// The browser game's start, as a child's phone meets it: a fresh profile on a phone-sized page
// (844 x 390 CSS pixels, pixel ratio 3, touch) opens the game served on localhost, and the time
// to its first frame, the requests and the bytes are taken; then the same profile opens it again
// (warm: service worker and caches filled). Each at normal CPU and slowed 4x (a mid-range phone).
// The requests and bytes are counted by the server (tools' serve.py, gzip where it compresses):
// everything a first visit fetches, the page's and its service worker's, until the worker is
// ready. Prints one JSON object of medians of WEB_RUNS runs (default 3); bench/run --web prints
// it as rows.
//
//   node bench/web_start.mjs [URL | SITE_DIR]
//
// It serves the site itself (build/web/site, or SITE_DIR) to count what is sent: a URL given by
// bench/run --web only says that the site there is the one built.
// WEB_RATES=1,4 the CPU rates; WEB_LIST=1 lists each response of a first visit on stderr.
// Debian's chromium through playwright-core from tests/web/node_modules.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { root, tabMemory, phoneBrowser } from './browser_common.mjs';


const RUNS = Number(process.env.WEB_RUNS || 3);
const RATES = (process.env.WEB_RATES || '1,4').split(',').map(Number);

// The site served on localhost; `sent` collects the server's line per response.
async function serve(site) {
  const server = spawn('python3', [path.join(root, 'platform/web/serve.py'), site, '--host', '127.0.0.1', '--port', '0',
                                   '--log-sizes'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const sent = [];
  const url = await new Promise((done, fail) => {
    let text = '';
    server.stdout.on('data', d => {
      text += d;
      const lines = text.split('\n');
      text = lines.pop();
      for (const line of lines) {
        if (line.startsWith('http://') && !line.includes(' ')) done(line.trim());
        const m = /^sent (\S+) (\S+) (\d+) (\d+)$/.exec(line);
        if (m) sent.push({ path: m[2], status: Number(m[3]), bytes: Number(m[4]) });
      }
    });
    server.on('exit', code => fail(new Error('serve.py ended with ' + code)));
  });
  return { url, sent, stop: () => server.kill() };
}

// Opens the game in `context` at CPU `rate`; resolves to { page, ms } once its first frame is shown.
async function open(context, url, rate) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  // As a child's first visit: the page's own address, with the house adverts.
  await page.goto(url, { waitUntil: 'commit' });
  const ms = await page.waitForFunction(() => window.makeover && window.makeover.ready && performance.now(),
                                        null, { timeout: 300000, polling: 'raf' }).then(h => h.jsonValue());
  return { page, ms };
}

const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function run(server, rate) {
  const results = { cold: [], warm: [], requests: [], bytes: [], warmRequests: [], memory: [] };
  for (let i = 0; i < RUNS; i++) {
    const { context, profile, close } = await phoneBrowser();
    try {
      const before = server.sent.length;
      const cold = await open(context, server.url, rate);
      results.cold.push(cold.ms);
      // A first visit is over once the service worker has the game.
      await cold.page.evaluate(async () => {
        if ('serviceWorker' in navigator) await navigator.serviceWorker.ready;
      });
      await new Promise(done => setTimeout(done, 1500));
      const first = server.sent.slice(before);
      if (process.env.WEB_LIST) console.error(first.map(r => `${r.status} ${r.bytes} ${r.path}`).join("\n"));
      results.requests.push(first.length);
      results.bytes.push(first.reduce((n, r) => n + r.bytes, 0));
      results.memory.push(tabMemory(profile));
      await cold.page.close();
      const again = server.sent.length;
      const warm = await open(context, server.url, rate);
      results.warm.push(warm.ms);
      results.warmRequests.push(server.sent.length - again);
      await warm.page.close();
    } finally {
      await close();
    }
  }
  return {
    'cold start to first frame_ms': median(results.cold),
    'warm start to first frame_ms': median(results.warm),
    'first visit requests (page and service worker)': median(results.requests),
    'first visit sent, gzipped where it compresses_bytes': median(results.bytes),
    'warm start requests to the server': median(results.warmRequests),
    'tab memory after start_mib': median(results.memory),
  };
}

const given = process.argv[2] || '';
const site = given && !/^https?:/.test(given) ? given : path.join(root, 'build/web/site');
const server = await serve(site);
try {
  const result = {};
  for (const rate of RATES) result[rate === 1 ? 'normal CPU' : `CPU slowed ${rate}x`] = await run(server, rate);
  console.log(JSON.stringify(result));
} finally {
  server.stop();
}
