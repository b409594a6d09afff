// Drawing only what changed, frame by frame where the most changes at once: the title screen
// giving way to the level selection and that to the makeover, a stage change, and the break's
// overlay coming and going. After every frame the canvas must hold what a whole repaint draws.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { command, launch, newTablet, openGame, state } from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const parts = path.join(here, '..', 'scripts', 'parts');

// The command lines of a driver script part, with the parts it includes in their place.
function scriptLines(name) {
  return fs.readFileSync(path.join(parts, name), 'utf8').split('\n').flatMap(line => {
    const include = /^#include\s+(\S+)/.exec(line);
    if (include) return scriptLines(include[1]);
    const bare = line.replace(/#.*/, '').trim();
    return bare ? [bare] : [];
  });
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

describe('drawing only what changed, on the frames after a screen change', () => {
  let page, context;
  before(async () => {
    ({ page, context } = await newTablet(browser));
    assert.equal(await openGame(page, 'nosw&paused' + (process.env.WEB_QUERY || '')), true);
  });
  after(async () => { await context.close(); });

  const pixels = () => page.evaluate(() => document.getElementById('stage').toDataURL());
  // Lets the page draw the frames the commands asked for, until every picture is its own.
  const settle = async () => {
    await page.evaluate(() => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))));
    await page.waitForFunction(() => window.makeover.painter.shown && !window.makeover.painter.standIns &&
                               window.makeover.painter.waiting === 0, null, { timeout: 20000 });
  };
  // Runs the lines, then `frames` frames one at a time, each drawn by the page as it goes and
  // compared with the whole canvas drawn again.
  const compareFrames = async (what, lines, frames) => {
    for (const line of lines) await command(page, line);
    await settle();
    const wrong = [];
    for (let f = 0; f <= frames; f++) {
      if (f > 0) {
        await command(page, 'frames 1');
        await settle();
      }
      const changedOnly = await pixels();
      await page.evaluate(() => window.makeover.paint());
      if (changedOnly !== await pixels()) wrong.push(f);
    }
    assert.deepEqual(wrong, [], `${what}: the frames (0: the one right after "${lines.at(-1)}") that differ from a whole repaint`);
  };

  test('the title screen gives way to the level selection as a whole repaint draws it', async () => {
    await compareFrames('the title screen', ['frames 301'], 1);
    await compareFrames('to the level selection', ['tap Level_btn'], 12);
    assert.equal((await state(page)).screen, 'LevelSelection');
  });

  test('the makeover screen and a stage change come in as a whole repaint draws them', async () => {
    await compareFrames('to the makeover', ['tap customer1'], 12);
    assert.equal((await state(page)).screen, 'Level_1');
    await compareFrames('to stage 2', ['show . 2'], 8);
    assert.equal((await state(page)).stage, '2');
  });

  test('the break after stage 2 comes and goes as a whole repaint draws it', async () => {
    if ((await state(page)).stage !== '2') await command(page, 'show . 2');
    for (const line of scriptLines('stage2_points.txt').concat('tap prosop_btn2', 'frames 19')) await command(page, line);
    // The overlay appears 2000 ms into the break and stage 3 comes 3000 ms after that.
    await compareFrames('the break overlay appears', ['wait 1960'], 6);
    await compareFrames('the break ends', ['wait 2900'], 10);
    assert.equal((await state(page)).stage, '3');
  });
});
