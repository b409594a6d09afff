// The game in a tablet's browser, played with touches: the intro, the title screen, stage 1's
// foam under a finger, the back key, the page going into the background, and drawing only what
// changed.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { clientCentre, clip, command, launch, newTablet, openGame, stageToClient, state } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// Touches through the DevTools protocol, as a finger on the glass makes them.
async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y]) => ({ x, y })) });
}

describe('playing with touches', () => {
  let page, context;
  before(async () => {
    ({ page, context } = await newTablet(browser));
    assert.equal(await openGame(page, 'nosw' + (process.env.WEB_QUERY || '')), true, 'the game starts');
  });
  after(async () => { await context.close(); });

  test('the intro runs by itself to the title screen, and a tap on play reaches stage 1', async () => {
    // The page's own loop plays the intro in real time.
    await page.waitForFunction(() => window.makeover.command('state').some(l => l.includes('screen=SplashScreen')),
                               null, { timeout: 60000, polling: 250 });
    await page.evaluate(() => window.makeover.pause());
    await command(page, 'frames 30');  // the title screen's buttons have come in
    const [x, y] = await clientCentre(page, 'playBtn');
    await page.touchscreen.tap(x, y);
    const s = await state(page);
    assert.equal(s.screen, 'Level_1');
    assert.equal(s.stage, '1');
  });

  test('a finger dragged over the hair after the shampoo moves the foam on, one step a frame', async () => {
    assert.equal((await state(page)).screen, 'Level_1');
    await command(page, 'tap sampon_btn');
    await command(page, 'frames 83');
    assert.equal((await clip(page, 'sampon_btn')).frame, '84', 'the shampoo is on');
    const start = Number((await clip(page, 'spuma_par')).frame);
    const cdp = await context.newCDPSession(page);
    const hair = [[340, 115], [360, 125], [345, 118], [355, 122]];
    const [sx, sy] = await stageToClient(page, 330, 110);
    await touch(cdp, 'touchStart', [[sx, sy]]);
    for (let i = 0; i < 8; i++) {
      const [x, y] = await stageToClient(page, ...hair[i % hair.length]);
      await touch(cdp, 'touchMove', [[x, y]]);
      await command(page, 'frames 1');
    }
    await touch(cdp, 'touchEnd', []);
    const foam = Number((await clip(page, 'spuma_par')).frame);
    assert.equal(foam, start + 8, 'each frame with the finger moving on the hair is one step of foam');
  });

  test('a thumb resting beside the rubbing finger does not stop the foam, and lifting it changes nothing', async () => {
    assert.equal((await state(page)).screen, 'Level_1');
    const cdp = await context.newCDPSession(page);
    const start = Number((await clip(page, 'spuma_par')).frame);
    const hair = [[340, 115], [360, 125], [345, 118], [355, 122]];
    const thumb = await stageToClient(page, 760, 300);
    const finger = async (i, withThumb) => {
      const [x, y] = await stageToClient(page, ...hair[i % hair.length]);
      const points = [{ id: 1, x, y }];
      if (withThumb) points.push({ id: 2, x: thumb[0], y: thumb[1] });
      return points;
    };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: await finger(0, false) });
    // The thumb comes down and stays; only the finger moves.
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: await finger(0, true) });
    for (let i = 1; i <= 4; i++) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: await finger(i, true) });
      await command(page, 'frames 1');
    }
    // The thumb lifts (a touch end lists the points that lift); the finger rubs on.
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [{ id: 2, x: thumb[0], y: thumb[1] }] });
    for (let i = 5; i <= 8; i++) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: await finger(i, false) });
      await command(page, 'frames 1');
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.equal(Number((await clip(page, 'spuma_par')).frame), start + 8, 'every frame of rubbing counts');
  });
});

describe('painting with a finger', () => {
  let page, context;
  before(async () => {
    ({ page, context } = await newTablet(browser));
    assert.equal(await openGame(page, 'nosw&paused' + (process.env.WEB_QUERY || '')), true);
    for (const line of ['frames 302', 'tap playBtn', 'show . 3', 'tap machiaj_btn', 'tap machiaj.machiaj3'])
      await command(page, line);
  });
  after(async () => { await context.close(); });

  test('a touch drag paints segments, and each frame draws only the new ones', async () => {
    const cdp = await context.newCDPSession(page);
    const drawn = () => page.evaluate(async () => { await window.makeover.paint(); return window.makeover.stats().segments; });
    const before = await drawn();
    const path = [[330, 200], [345, 208], [360, 203], [375, 214], [390, 206]];
    const [x0, y0] = await stageToClient(page, ...path[0]);
    await touch(cdp, 'touchStart', [[x0, y0]]);
    const perFrame = [];
    for (const point of path.slice(1)) {
      const [x, y] = await stageToClient(page, ...point);
      await touch(cdp, 'touchMove', [[x, y]]);
      perFrame.push(await drawn());
    }
    await touch(cdp, 'touchEnd', []);
    const painted = Number((await clip(page, 'machiaj')).segments);
    assert.ok(painted >= path.length - 1, `segments=${painted}`);
    // The painter drew every segment exactly once, one frame at a time.
    assert.equal(await drawn() - before, painted);
    for (let i = 1; i < perFrame.length; i++) assert.ok(perFrame[i] > perFrame[i - 1], perFrame.join(' '));
  });
  test('with a palm resting on the glass a tap on a swatch still chooses it, and a lift ends the stroke', async () => {
    const cdp = await context.newCDPSession(page);
    const [px, py] = await stageToClient(page, 700, 420);
    const palm = { id: 7, x: px, y: py };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [palm] });
    const [sx, sy] = await clientCentre(page, 'machiaj.machiaj9');
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [palm, { id: 8, x: sx, y: sy }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [{ id: 8, x: sx, y: sy }] });
    assert.equal((await clip(page, 'machiaj')).colour, '0xFF0000', 'the swatch was tapped');
    assert.equal((await clip(page, 'machiaj.machiaj9')).visible, '0');
    // A stroke that runs off the face and lifts there is over: the next touch-down elsewhere
    // and a slide onto the face draw no line across it.
    const at = async (x, y) => { const [cx, cy] = await stageToClient(page, x, y); return { id: 9, x: cx, y: cy }; };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [palm, await at(330, 200)] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [palm, await at(340, 205)] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [palm, await at(600, 440)] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [await at(600, 440)] });
    let c = await clip(page, 'machiaj');
    assert.equal(c.drawing, '0');
    const segments = c.segments;
    await command(page, 'move 350 210');
    c = await clip(page, 'machiaj');
    assert.equal(c.segments, segments);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  });
});

describe('keys and the page in the background', () => {
  let page, context, elsewhere;
  before(async () => {
    ({ page, context, elsewhere } = await newTablet(browser));
    assert.equal(await openGame(page, 'nosw&paused' + (process.env.WEB_QUERY || '')), true);
    await command(page, 'frames 302');
  });
  after(async () => { await context.close(); });

  test('Escape is the back key: the game shows its exit dialog, whose links open a new page past the gate', async () => {
    await page.keyboard.press('Escape');
    assert.equal((await state(page)).dialog, 'shown');
    assert.deepEqual(await command(page, 'expect log "Back key is pressed."'), []);
    await page.touchscreen.tap(...await clientCentre(page, 'Main.options_mc.moreGame1'));
    // Nothing opens before a grown-up has answered the gate, as a grown-up would: by reading it.
    assert.equal((await state(page)).gate, 'shown');
    assert.ok(!elsewhere.some(u => u.startsWith('https://')), elsewhere.join(' '));
    const words = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
    const question = (await clip(page, 'Main.parental_gate.question')).text;
    const digits = question.replace(/^Tap /, '').split(', ').map(w => words.indexOf(w));
    assert.equal(digits.length, 3, question);
    assert.ok(digits.every(d => d >= 0), question);
    const popup = context.waitForEvent('page');
    for (const d of digits) await page.touchscreen.tap(...await clientCentre(page, 'Main.parental_gate.key' + d));
    await (await popup).waitForLoadState().catch(() => null);
    assert.ok(elsewhere.includes('https://sparkle-studio.example/games/cupcakes'), elsewhere.join(' '));
    assert.deepEqual(await command(page, 'expect output "open: https://sparkle-studio.example/games/cupcakes"'), []);
    await page.touchscreen.tap(...await clientCentre(page, 'Main.options_mc.No_btn'));
    assert.equal((await state(page)).dialog, 'hidden');
  });

  test("the browser's back navigation is the back key too, and the page keeps its place", async () => {
    const url = page.url();
    await page.goBack({ waitUntil: 'commit' }).catch(() => null);
    await page.waitForFunction(() => window.makeover.command('state')[0].includes('dialog=shown'), null, { timeout: 10000 });
    assert.equal(page.url(), url);
    assert.equal(await page.evaluate(() => history.state && history.state.makeover), 'game', 'the entry is back');
    await command(page, 'tap Main.options_mc.No_btn');
    assert.equal((await state(page)).dialog, 'hidden');
  });

  test('a hidden page deactivates the game and showing it again activates it, with the wake lock', async () => {
    const setVisibility = v => page.evaluate(value => {
      Object.defineProperty(document, 'visibilityState', { value, configurable: true });
      Object.defineProperty(document, 'hidden', { value: value === 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, v);
    const wakeLock = held => page.waitForFunction(h => window.makeover.stats().wakeLock === h, held, { timeout: 10000 });
    const audio = st => page.waitForFunction(v => window.makeover.stats().audio === v, st, { timeout: 10000 });
    await setVisibility('hidden');
    await audio('suspended');
    let s = await state(page);
    assert.equal(s.volume, '0');
    assert.equal(s.idle, 'normal');
    await wakeLock(false);
    await setVisibility('visible');
    await audio('running');
    s = await state(page);
    assert.equal(s.volume, '1');
    assert.equal(s.idle, 'awake');
    // Awake is the screen wake lock, where the browser has it.
    await wakeLock(true);
  });

  test('the music plays through Web Audio, and the music button stops and starts it', async () => {
    const playing = n => page.waitForFunction(k => window.makeover.stats().playing === k, n, { timeout: 15000 });
    await playing(1);  // the music, once its WAV is decoded
    await page.waitForFunction(() => window.makeover.stats().audio === 'running', null, { timeout: 10000 });
    await page.touchscreen.tap(...await clientCentre(page, 'Main.songs_btn'));
    assert.equal((await state(page)).music, 'off');
    await playing(0);
    await page.touchscreen.tap(...await clientCentre(page, 'Main.songs_btn'));
    assert.equal((await state(page)).music, 'on');
    await playing(1);
  });

  test('an unknown driver command is refused with its message', async () => {
    const lines = await command(page, 'juggle 3');
    assert.deepEqual(lines, ['error at line 1: unknown command juggle']);
  });

  test("Yes in the exit dialog leaves the game for the page the player came from", async () => {
    await page.keyboard.press('Escape');
    assert.equal((await state(page)).dialog, 'shown');
    await page.touchscreen.tap(...await clientCentre(page, 'Main.options_mc.Yes_btn'));
    await page.waitForURL('about:blank', { timeout: 10000 });
  });
});

describe('drawing only what changed', () => {
  let page, context;
  before(async () => {
    ({ page, context } = await newTablet(browser));
    assert.equal(await openGame(page, 'nosw&paused' + (process.env.WEB_QUERY || '')), true);
    await command(page, 'frames 302');
    await page.evaluate(() => window.makeover.paint());
  });
  after(async () => { await context.close(); });

  const painted = () => page.evaluate(() => window.makeover.stats().frames);
  const pixels = () => page.evaluate(() => document.getElementById('stage').toDataURL());
  // Lets the page run animation frames until every picture a held frame waited for is drawn, and
  // drawn from its own raster.
  const settle = async () => {
    await page.evaluate(() => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))));
    await page.waitForFunction(() => window.makeover.painter.shown && !window.makeover.painter.standIns &&
                               window.makeover.painter.waiting === 0, null, { timeout: 20000 });
  };

  test('a frame where nothing changed draws nothing; one where something did draws only that, as a whole repaint would', async () => {
    const still = await painted();
    await command(page, 'state');  // asks for a frame, changes nothing
    await settle();
    assert.equal(await painted(), still, 'nothing was drawn');
    for (const line of ['tap playBtn', 'frames 3', 'tap sampon_btn', 'frames 20', 'move 350 120', 'frames 2']) {
      await command(page, line);
      await settle();
    }
    assert.ok(await painted() > still, 'the changes were drawn');
    const changedOnly = await pixels();
    await page.evaluate(() => window.makeover.paint());  // the whole canvas again
    assert.ok(changedOnly === await pixels(), 'drawing only what changed gives the pixels of a whole repaint');
  });

  test('changes in several places are drawn box by box, as a whole repaint would draw them', async () => {
    // The hair wash: she breathes in the middle while the shampoo, held up on the right, sways.
    const before = await page.evaluate(() => window.makeover.stats());
    for (const line of ['frames 1', 'move 420 150', 'frames 1', 'move 600 300', 'frames 2', 'frames 1']) {
      await command(page, line);
      await settle();
    }
    const after = await page.evaluate(() => window.makeover.stats());
    const frames = after.frames - before.frames, boxes = after.boxes - before.boxes;
    assert.ok(frames > 0 && boxes > frames, `more boxes than frames (${boxes} boxes in ${frames} frames)`);
    const { width, height } = await page.evaluate(() => {
      const canvas = document.getElementById('stage');
      return { width: canvas.width, height: canvas.height };
    });
    assert.ok(after.drawnPixels - before.drawnPixels < 0.5 * frames * width * height, 'less than half the canvas a frame');
    const changedOnly = await pixels();
    await page.evaluate(() => window.makeover.paint());
    assert.ok(changedOnly === await pixels(), 'drawing the boxes gives the pixels of a whole repaint');
  });
});
