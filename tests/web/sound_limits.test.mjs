// The bound on what the page's sounds may decode to, as the desktop's: tried on small files made
// here (a WAV of a low rate, an Ogg of near-silent packets, an MP3 of the smallest frames, files
// whose headers lie about their length), on the pack's own sounds, and on the page, which
// refuses such a sound before it decodes it, says so on the console and plays nothing for it.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { random } from './seeded_random.mjs';
import { command, launch, onTablet, openGame } from './browser.mjs';
import {
  MAX_SOUND_DECODE_BYTES, decodedBytes, soundRefusal, soundShape,
} from '../../platform/web/site/js/sound_limits.js';

const PLAY_RATE = 48000;
const le16 = v => [v & 255, (v >> 8) & 255];
const le32 = v => [v & 255, (v >>> 8) & 255, (v >>> 16) & 255, (v >>> 24) & 255];
const ascii = s => [...s].map(c => c.charCodeAt(0));

// A WAV: `dataBytes` of samples after a header; `claimed` is what its data chunk says it holds.
function wav({ encoding = 1, channels, rate, bits, dataBytes, claimed = dataBytes }) {
  const align = channels * bits / 8;
  const header = [...ascii('RIFF'), ...le32(36 + claimed), ...ascii('WAVE'), ...ascii('fmt '), ...le32(16),
                  ...le16(encoding), ...le16(channels), ...le32(rate), ...le32(rate * align), ...le16(align), ...le16(bits),
                  ...ascii('data'), ...le32(claimed)];
  const out = new Uint8Array(header.length + dataBytes);
  out.set(header);
  return out;
}

// An Ogg page of `packets` (byte arrays, each under 255 bytes), claiming `granule` samples.
function oggPage(packets, { first = false, granule = 0, serial = 7, seq = 0 } = {}) {
  const lacing = packets.map(p => p.length);
  const body = packets.flat();
  return [...ascii('OggS'), 0, first ? 2 : 0, ...le32(granule), ...le32(0), ...le32(serial), ...le32(seq), ...le32(0),
          lacing.length, ...lacing, ...body];
}

// An Ogg Vorbis file of `packets` audio packets of one byte each, 255 to a page: the near
// silence that holds the most samples in the fewest bytes.
function oggVorbis({ channels = 2, rate = 44100, packets, granule = () => 0, head = 'vorbis' }) {
  const id = [1, ...ascii(head), ...le32(0), channels, ...le32(rate), ...le32(0), ...le32(0), ...le32(0), 0xb8, 1];
  const pages = [oggPage([id], { first: true }), oggPage([[3, 0], [5, 0]], { seq: 1 })];
  for (let left = packets, seq = 2; left > 0; left -= 255, ++seq)
    pages.push(oggPage(Array.from({ length: Math.min(255, left) }, () => [0]), { seq, granule: granule(seq) }));
  return Uint8Array.from(pages.flat());
}

// An MP3 of `frames` frames of the given header bytes (2 to 4), each `size` bytes long.
function mp3(headerBytes, size, frames) {
  const out = new Uint8Array(size * frames);
  for (let i = 0; i < frames; ++i) out.set([0xff, ...headerBytes], i * size);
  return out;
}

const MB = 1024 * 1024;
const cases = [
  { what: 'a second of CD sound', bytes: wav({ channels: 2, rate: 44100, bits: 16, dataBytes: 176400 }),
    frames: 44100, refused: false },
  // 80 kB at 100 frames a second is 800 s, resampled to 38 million frames: 154 MB of floats.
  { what: 'a WAV of a low rate', bytes: wav({ channels: 1, rate: 100, bits: 8, dataBytes: 80000 }), refused: true },
  { what: 'a WAV whose data chunk claims 4 GB it does not have',
    bytes: wav({ channels: 1, rate: 22050, bits: 16, dataBytes: 2000, claimed: 0xfffffff0 }), frames: 1000, refused: false },
  { what: 'an ADPCM WAV, whose blocks hold more frames than they tell',
    bytes: wav({ encoding: 2, channels: 1, rate: 22050, bits: 4, dataBytes: 2000 }), measured: false },
  { what: 'an Ogg Vorbis of a few packets', bytes: oggVorbis({ packets: 40 }), frames: 40 * 1024, refused: false },
  // 16,500 packets of 1,024 stereo frames each: 147 MB of floats at 48 kHz, from 35 kB.
  { what: 'an Ogg Vorbis of near-silent packets', bytes: oggVorbis({ packets: 16500 }), refused: true },
  { what: 'the same, its pages claiming a second in all',
    bytes: oggVorbis({ packets: 16500, granule: seq => Math.min(seq * 100, 44100) }), refused: true },
  { what: 'an Ogg of another codec', bytes: oggVorbis({ packets: 3, head: 'theora' }), measured: false },
  { what: 'an MP3 of 100 frames at 128 kbit/s', bytes: mp3([0xfb, 0x90, 0xc0], 417, 100), frames: 115200, refused: false },
  // The smallest frames (MPEG-2.5 at 8 kHz and 8 kbit/s): 72 bytes for 576 frames, 192 bytes of
  // floats at 48 kHz for each byte of the file.
  { what: 'an MP3 of the smallest frames', bytes: mp3([0xe3, 0x18, 0xc0], 72, 12000), refused: true },
  { what: 'bytes that are no sound', bytes: Uint8Array.from(ascii('<svg xmlns="http://www.w3.org/2000/svg"/>')),
    measured: false },
];

test('a sound is measured from its headers and refused when it decodes to more than 128 MB', () => {
  for (const c of cases) {
    const shape = soundShape(c.bytes);
    const refusal = soundRefusal(c.bytes, PLAY_RATE);
    if (c.measured === false) {
      assert.equal(shape, null, c.what);
      assert.deepEqual(refusal, { why: 'it is no WAV, Ogg Vorbis or MP3 file', tooLarge: false }, c.what);
      continue;
    }
    assert.ok(shape, c.what);
    if (c.frames !== undefined) assert.equal(shape.frames, c.frames, c.what);
    assert.equal(decodedBytes(shape, PLAY_RATE) > MAX_SOUND_DECODE_BYTES, c.refused, c.what);
    assert.deepEqual(refusal, c.refused ? { why: 'it decodes to more than 128 MB', tooLarge: true } : null, c.what);
    assert.ok(c.bytes.length < MB, `${c.what} is a small file`);
  }
});

test('the bound is the decoded size itself: a sound just within it passes, one frame more does not', () => {
  const bytes = wav({ channels: 2, rate: PLAY_RATE, bits: 16, dataBytes: 4000 });
  const size = decodedBytes(soundShape(bytes), PLAY_RATE);
  assert.equal(size, 1000 * 2 * 4);
  assert.equal(soundRefusal(bytes, PLAY_RATE, size), null);
  assert.equal(soundRefusal(bytes, PLAY_RATE, size - 1).tooLarge, true);
  // Played at twice the file's rate, it takes twice as much.
  assert.equal(decodedBytes(soundShape(bytes), 2 * PLAY_RATE), 2 * size);
});

test("the pack's own sounds pass, each measured at no less than its length and not far above it", () => {
  const dir = path.join(import.meta.dirname, '../../art/sounds');
  const files = fs.readdirSync(dir);
  assert.ok(files.some(f => f.endsWith('.ogg')) && files.some(f => f.endsWith('.mp3')));
  for (const f of files) {
    const bytes = new Uint8Array(fs.readFileSync(path.join(dir, f)));
    const shape = soundShape(bytes);
    assert.ok(shape, f);
    assert.equal(soundRefusal(bytes, PLAY_RATE), null, f);
    if (!f.endsWith('.ogg')) continue;
    // The granule position of the last page is the stream's true length.
    const last = Buffer.from(bytes).lastIndexOf('OggS');
    const length = Number(Buffer.from(bytes).readBigUInt64LE(last + 6));
    assert.ok(shape.frames >= length && shape.frames <= 2 * length + 4096, `${f}: ${shape.frames} for ${length}`);
  }
});

test('damaged and foreign bytes never throw', () => {
  const rnd = random(11);
  const sources = cases.map(c => c.bytes).filter(b => b.length < 100000);
  for (let i = 0; i < 2000; ++i) {
    const base = sources[Math.floor(rnd() * sources.length)];
    const b = base.slice(0, Math.floor(rnd() * base.length));
    for (let k = Math.floor(rnd() * 8); k > 0; --k) b[Math.floor(rnd() * b.length)] = Math.floor(rnd() * 256);
    const refusal = soundRefusal(b, PLAY_RATE);
    assert.ok(refusal === null || typeof refusal.why === 'string');
  }
});

describe('on the page', () => {
  let browser, dir;
  const hostile = oggVorbis({ packets: 16500 });
  before(async () => {
    browser = await launch();
    // The default pack with its music replaced by the near-silent Ogg.
    dir = fs.mkdtempSync(path.join(os.tmpdir(), 'makeover-hostile-sound-'));
    fs.cpSync(path.join(import.meta.dirname, '../../art'), dir, { recursive: true });
    fs.writeFileSync(path.join(dir, 'sounds/bgmusic.ogg'), hostile);
  });
  after(async () => {
    await browser.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });

  test('a sound that would decode to more than 128 MB is never decoded, is named on the console and plays nothing',
       async () => {
    await onTablet(browser, async (page, context) => {
      await context.route(url => url.pathname.startsWith('/hostile-sound-pack/'), route => {
        const file = path.join(dir, decodeURIComponent(new URL(route.request().url()).pathname.slice('/hostile-sound-pack/'.length)));
        if (!fs.existsSync(file)) return route.fulfill({ status: 404, body: 'not found' });
        return route.fulfill({ status: 200, body: fs.readFileSync(file) });
      });
      // What Web Audio is handed to decode, by size.
      await page.addInitScript(() => {
        window.decodedSizes = [];
        const decode = AudioContext.prototype.decodeAudioData;
        AudioContext.prototype.decodeAudioData = function (buffer, ...rest) {
          window.decodedSizes.push(buffer.byteLength);
          return decode.call(this, buffer, ...rest);
        };
      });
      const warnings = [];
      page.on('console', m => { if (m.type() === 'warning') warnings.push(m.text()); });
      assert.equal(await openGame(page, 'nosw&art=' + encodeURIComponent('/hostile-sound-pack/')), true);
      // The title screen starts the music: the game has it on, the page plays nothing.
      await command(page, 'frames 302');
      assert.equal((await command(page, 'state'))[0].match(/music=\w+/)[0], 'music=on');
      await page.waitForFunction(() => window.makeover.stats().playing === 0, null, { timeout: 10000 });
      const refused = /^makeover: the sound \S*sounds\/bgmusic\.ogg is not played: it decodes to more than 128 MB$/;
      for (let i = 0; i < 100 && !warnings.some(w => refused.test(w)); ++i) await page.waitForTimeout(50);
      assert.ok(warnings.some(w => refused.test(w)), warnings.join('\n'));
      // A tap's sound, made on the first tap, is decoded as before; the music never was.
      const tapSize = fs.statSync(path.join(dir, 'sounds/tap.ogg')).size;
      await command(page, 'tap Level_btn');
      await page.waitForFunction(size => window.decodedSizes.includes(size), tapSize, { timeout: 20000 });
      assert.ok(!(await page.evaluate(() => window.decodedSizes)).includes(hostile.length), 'the music was not decoded');
    });
  });
});
