// Hostile promotional pictures in the browser game: for each answer of the desktop's test server
// (tests/soak/promo_server.py) to the page's request on stage 16, the CPU time the tab's renderer
// spent from the request to the page's answer to the game (chromium's own count, SystemInfo),
// how long that answer took, the tab's peak resident memory, whether a picture was shown, and
// how long the tab takes to go away when it is closed, or navigated elsewhere, 30 ms into the
// transfer. Each answer gets a browser of its own, so the memory peak is that answer's. Prints
// one JSON object; bench/run --web prints it as rows.
//
//   node bench/web_hostile_pictures.mjs URL
//
// WEB_ANSWERS=/a,/b measures only those answers.
import fs from 'node:fs';

import { startPromoServer } from '../tests/web/promo_server.mjs';
import { chromium, chromiumPath, browserArgs } from './browser_common.mjs';

const BASE_URL = process.argv[2] || process.env.BASE_URL;
const ANSWERS = (process.env.WEB_ANSWERS ||
  '/scan-bomb.jpg,/4096.png,/huge.png,/huge.jpg,/trickle.png,/two-gigabytes.png,/endless.png,/length-too-long.png,' +
  '/length-too-short.png,/garbage.png,/chunk-beyond-file.png,/picture.svg,/redirect-loop,/never.png,/good.png,/2048.png').split(',');
const TABLET = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const TO_THE_REQUEST = ['frames 302', 'tap playBtn', 'show . 15', 'tap flori3', 'tap next1', 'wait 6000',
                        'tap Main.house_interstitial.close_btn'];

async function launch() {
  const args = browserArgs(['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE localhost']);
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args });
  const cdp = await browser.newBrowserCDPSession();
  return { browser, cdp };
}

// The renderer that has worked most: the game's tab (a spare renderer stays idle). { pid, cpu_s }
async function renderer(cdp) {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  const renderers = processInfo.filter(p => p.type === 'renderer').sort((a, b) => b.cpuTime - a.cpuTime);
  return renderers.length ? { pid: renderers[0].id, cpu: renderers[0].cpuTime } : null;
}

// The most resident memory the process has had, in MiB.
function peakMemory(pid) {
  try {
    return Number(/VmHWM:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) / 1024;
  } catch (e) {
    return NaN;
  }
}

// A tab of `browser` played on to the closing break of the makeover with the promotional picture
// at `url`, whose request is held until `release()` is called.
async function tabAtTheRequest(browser, url) {
  const context = await browser.newContext(TABLET);
  const page = await context.newPage();
  let release;
  const released = new Promise(done => { release = done; });
  await page.route(url, async route => {
    await released;
    await route.continue().catch(() => {});  // the tab may be gone by then
  });
  await page.goto(BASE_URL + '?nosw&paused&ads=house&set=' + encodeURIComponent('promoBannerUrl=' + url));
  await page.waitForFunction(() => window.makeover && window.makeover.ready, null, { timeout: 120000 });
  for (const line of TO_THE_REQUEST) await page.evaluate(l => window.makeover.command(l), line);
  return { context, page, release };
}

const answered = page => page.evaluate(() => window.makeover.stats().remotePictures.answered);

async function measure(answer, server) {
  const url = server.base + answer;
  const result = {};
  {
    const { browser, cdp } = await launch();
    try {
      const { page, release } = await tabAtTheRequest(browser, url);
      const before = await renderer(cdp);
      const t0 = performance.now();
      release();
      while ((await answered(page)) === 0) await new Promise(done => setTimeout(done, 50));
      // The page's own loop goes on meanwhile (a frame each display frame, the game's clock held):
      // a long answer costs that much CPU besides.
      result['answered after_ms'] = performance.now() - t0;
      await page.evaluate(() => window.makeover.paint());
      const after = await renderer(cdp);
      result['page CPU_ms'] = (after.cpu - before.cpu) * 1000;
      result['tab peak memory_mib'] = peakMemory(after.pid);
      const banner = await page.evaluate(() => window.makeover.command('get promo_banner'));
      result.shown = banner.some(l => l.startsWith('promo_banner ')) ? 1 : 0;
    } finally {
      await browser.close();
    }
  }
  const { browser } = await launch();
  try {
    let owed = 0;
    for (const [name, leave] of [['closed', page => page.close()],
                                 ['navigated away', page => page.goto('about:blank', { waitUntil: 'load' })]]) {
      const { context, page, release } = await tabAtTheRequest(browser, url);
      release();
      await new Promise(done => setTimeout(done, 30));
      if ((await answered(page)) === 0) owed++;
      const t0 = performance.now();
      await leave(page);
      result[`gone when ${name}_ms`] = performance.now() - t0;
      await context.close();
    }
    // Whether the page was still waiting for the answer (both times) when it was left.
    result['answer owed when left'] = owed / 2;
  } finally {
    await browser.close();
  }
  return result;
}

if (!BASE_URL) {
  console.error('web_hostile_pictures: give the served site as URL');
  process.exit(2);
}
const server = await startPromoServer();
try {
  const results = {};
  for (const answer of ANSWERS) results[answer] = await measure(answer, server);
  console.log(JSON.stringify(results));
} finally {
  server.stop();
}
