// The page takes the pictures' measures from the pack's index, made by the desktop's decoder, or,
// without one, measures them in the browser: the game must see the same shapes as the desktop
// either way (bounds, what a press hits), also from the measures the page kept for its next start.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { command, launch, newTablet, openGame, waitReady } from './browser.mjs';

// Lines whose output depends on the pictures' painted cells.
const SCRIPT = [
  'frames 302', 'get playBtn', 'get Level_btn', 'get privacy_policy', 'get Main.songs_btn', 'hit 590 268', 'hit 535 330',
  'tap playBtn', 'frames 30', 'get sampon_btn', 'get dush_btn', 'get hint_mc', 'get .', 'hit 600 150', 'hit 545 300',
];
const PRINTS = /^(get|hit)/;

function desktopLines() {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'makeover-web-data-'));
  try {
    const out = execFileSync(process.env.MAKEOVER_NATIVE, ['--headless', '--data-dir', data],
                             { input: SCRIPT.join('\n') + '\n', encoding: 'utf8' });
    const wanted = SCRIPT.filter(l => PRINTS.test(l)).map(l => l.split(' ')[1]);
    return out.split('\n').filter(l => wanted.some(w => l.startsWith(w + ' ') || l.startsWith('hit ' + w)));
  } finally {
    fs.rmSync(data, { recursive: true, force: true });
  }
}

async function pageLines(page) {
  const lines = [];
  for (const line of SCRIPT) {
    const printed = await command(page, line);
    if (PRINTS.test(line)) lines.push(...printed.filter(l => !l.includes(':') || l.startsWith('hit ')));
  }
  return lines;
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

test("the game sees the shapes the desktop sees, from the pack's index, measured on the page and from the kept measures", async () => {
  assert.ok(process.env.MAKEOVER_NATIVE && fs.existsSync(process.env.MAKEOVER_NATIVE), 'MAKEOVER_NATIVE');
  const expected = desktopLines();
  assert.equal(expected.length, SCRIPT.filter(l => PRINTS.test(l)).length, expected.join('\n'));
  const { page, context } = await newTablet(browser);
  try {
    assert.equal(await openGame(page, 'nosw&paused' + (process.env.WEB_QUERY || '')), true);
    assert.equal(await page.evaluate(() => window.makeover.stats().measured), 0, 'the index serves every picture');
    assert.deepEqual(await pageLines(page), expected);
    // Without the index the page draws the pictures to measure them, then keeps the measures.
    assert.equal(await openGame(page, 'nosw&paused&noindex' + (process.env.WEB_QUERY || '')), true);
    assert.ok((await page.evaluate(() => window.makeover.stats().measured)) > 100, 'the first start measures');
    assert.deepEqual(await pageLines(page), expected);
    await page.reload();
    await waitReady(page);
    assert.equal(await page.evaluate(() => window.makeover.stats().measured), 0, 'the second start measures nothing');
    assert.deepEqual(await pageLines(page), expected);
  } finally {
    await context.close();
  }
});
