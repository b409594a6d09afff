// Starts Debian's chromium through playwright-core (no browser is ever downloaded) as a tablet
// with touch, and opens the web game served at BASE_URL.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export const BASE_URL = process.env.BASE_URL || 'http://127.0.0.1:8080/';

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

export async function launch() {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync',
                // Only the game's own server is reached: no name resolves, so links and remote
                // pictures elsewhere go nowhere.
                '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE localhost'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // Playwright gives every launch a fresh user-data-dir of its own.
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

// A landscape tablet: 1280 x 800 CSS pixels at two device pixels each, with touch.
export const TABLET = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

// Returns { context, page, elsewhere }: elsewhere lists the addresses asked for that were not
// the game's own.
export async function newTablet(browser, options = {}) {
  const context = await browser.newContext({ ...TABLET, ...options });
  const own = new URL(BASE_URL).host;
  const elsewhere = [];
  context.on('request', r => { if (new URL(r.url()).host !== own) elsewhere.push(r.url()); });
  const page = await context.newPage();
  page.on('pageerror', e => console.error('page error:', e.message));
  page.on('console', m => { if (m.type() === 'error') console.error('page console:', m.text()); });
  return { context, page, elsewhere };
}

// A fresh tablet with the game opened with `query`; fails the test if the game does not start.
export async function openTablet(browser, query, options = {}) {
  const tablet = await newTablet(browser, options);
  assert.equal(await openGame(tablet.page, query), true, 'the game starts');
  return tablet;
}

// Plays `play(page, context)` on a fresh tablet and closes the tablet however the play ends.
export async function onTablet(browser, play, options = {}) {
  const { page, context } = await newTablet(browser, options);
  try {
    return await play(page, context);
  } finally {
    await context.close();
  }
}

// Opens the game with `query` (e.g. 'paused&nosw') and waits until it has started or refused
// its pack; returns window.makeover.ready.
export async function openGame(page, query = 'nosw') {
  // These tests play the page without adverts, as the headless driver they are compared with;
  // the page's own default is the studio's house adverts.
  if (!/(^|&)ads=/.test(query)) query = query ? query + '&ads=none' : 'ads=none';
  // The driver's lines on the page's console, for a look at a failing test.
  if (!/(^|&)debug(&|$)/.test(query)) query += '&debug';
  await page.goto(BASE_URL + (query ? '?' + query : ''));
  await page.waitForFunction(() => window.makeover !== undefined, null, { timeout: 90000 });
  return page.evaluate(() => window.makeover.ready);
}

export async function waitReady(page) {
  await page.waitForFunction(() => window.makeover !== undefined && window.makeover.ready, null, { timeout: 90000 });
}

// `n` display frames, each drawn by the page before the next, and then until no frame waits
// for a picture.
export async function drawnFrames(page, n) {
  await page.evaluate(async n => {
    for (let i = 0; i < n; i++) {
      window.makeover.command('frames 1');
      await new Promise(done => requestAnimationFrame(done));
    }
  }, n);
  await page.waitForFunction(() => window.makeover.painter.shown && window.makeover.painter.waiting === 0, null, { timeout: 20000 });
}

// One driver line against the live game: the lines it printed.
export function command(page, line) {
  return page.evaluate(l => window.makeover.command(l), line);
}

// The fields of one `state` or `get PATH` line as an object.
export function fields(line) {
  const out = {};
  for (const m of line.matchAll(/(\w+)=("[^"]*"|\S+)/g)) out[m[1]] = m[2].replace(/^"|"$/g, '');
  return out;
}

export async function state(page) {
  const lines = await command(page, 'state');
  return fields(lines[lines.length - 1]);
}

export async function clip(page, path) {
  const lines = await command(page, 'get ' + path);
  const line = lines[lines.length - 1];
  if (!line.startsWith(path + ' ')) throw new Error('get ' + path + ': ' + lines.join(' | '));
  return fields(line);
}

// The centre of a clip's bounds in the page's CSS pixels.
export async function clientCentre(page, path) {
  const [x0, y0, x1, y1] = (await clip(page, path)).bounds.split(',').map(Number);
  return page.evaluate(([x, y]) => window.makeover.stageToClient(x, y), [(x0 + x1) / 2, (y0 + y1) / 2]);
}

export async function stageToClient(page, x, y) {
  return page.evaluate(([sx, sy]) => window.makeover.stageToClient(sx, sy), [x, y]);
}
