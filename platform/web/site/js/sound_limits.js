// How much a sound file takes once Web Audio has decoded it, read from its headers before it is
// decoded: a small file (an Ogg of near-silent packets, a WAV of a low rate) can decode to hours
// of samples and gigabytes, as on the desktop, where the mixer refuses a sound past 128 MB. Kept
// apart from the page so its rules can be tried under Node.
//
// What is counted is an upper bound on the decoded buffer: every channel, as 32-bit floats, at
// the rate the page plays at (a file of a lower rate is resampled up to it). It is taken from
// what the decoder will decode, not from what the file says its length is: a WAV's frames as
// far as its bytes go, an Ogg Vorbis's packets at the most each can hold, an MP3's frames.

export const MAX_SOUND_DECODE_BYTES = 128 * 1024 * 1024;

const le16 = (b, at) => b[at] | (b[at + 1] << 8);
const le32 = (b, at) => (b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24)) >>> 0;
const tag = (b, at, s) => at + s.length <= b.length && [...s].every((c, i) => b[at + i] === c.charCodeAt(0));

// Encodings of a WAV whose every block holds one frame: PCM, float, A-law, mu-law.
const WAV_ONE_FRAME_A_BLOCK = new Set([1, 3, 6, 7]);

// { channels, rate, frames } of a RIFF WAVE file: the frames its data chunk holds, as far as the
// file goes. A compressed encoding (ADPCM and the like) holds more frames than its blocks tell.
function wavShape(b) {
  if (!tag(b, 0, 'RIFF') || !tag(b, 8, 'WAVE')) return null;
  let at = 12, channels = 0, rate = 0, blockAlign = 0;
  while (at + 8 <= b.length) {
    const size = le32(b, at + 4), body = at + 8;
    if (tag(b, at, 'fmt ') && size >= 16 && body + 16 <= b.length) {
      let encoding = le16(b, body);
      if (encoding === 0xfffe && size >= 40 && body + 26 <= b.length) encoding = le16(b, body + 24);
      if (!WAV_ONE_FRAME_A_BLOCK.has(encoding)) return null;
      channels = le16(b, body + 2);
      rate = le32(b, body + 4);
      blockAlign = le16(b, body + 12);
    } else if (tag(b, at, 'data')) {
      if (!channels || !rate || !blockAlign) return null;
      const bytes = Math.min(size, b.length - body);
      return { channels, rate, frames: Math.floor(bytes / blockAlign) };
    }
    at = body + size + (size & 1);
  }
  return null;
}

// { channels, rate, frames } of an Ogg file whose every stream is Vorbis. Each audio packet
// gives at most half the long block of samples, whatever the pages' granule positions claim.
// Bytes between pages are skipped to the next page, as a decoder resyncs.
function oggShape(b) {
  if (!tag(b, 0, 'OggS')) return null;
  const streams = new Map();  // serial -> { channels, rate, most, packets }
  let at = 0;
  while (at + 27 <= b.length) {
    if (!tag(b, at, 'OggS')) {
      ++at;
      continue;
    }
    const flags = b[at + 5], serial = le32(b, at + 14), segments = b[at + 26];
    const body = at + 27 + segments;
    if (body > b.length) break;
    let length = 0, packets = 0;
    for (let i = 0; i < segments; ++i) {
      length += b[at + 27 + i];
      if (b[at + 27 + i] < 255) ++packets;
    }
    if (flags & 2) {
      // The first page of a stream: its first packet says what the stream is.
      if (!tag(b, body, '\x01vorbis') || body + 30 > b.length) return null;
      const channels = b[body + 11], rate = le32(b, body + 12), longBlock = 1 << (b[body + 28] >> 4);
      if (!channels || !rate) return null;
      // The three header packets give no samples.
      streams.set(serial, { channels, rate, most: longBlock / 2, packets: -3 });
    }
    const stream = streams.get(serial);
    if (!stream) return null;  // a page of a stream that never began
    stream.packets += packets;
    at = body + length;
  }
  if (!streams.size) return null;
  // The streams are decoded one after another, into the channels and rate of the first.
  const first = streams.values().next().value;
  let frames = 0, channels = 0;
  for (const s of streams.values()) {
    frames += Math.max(0, s.packets) * s.most * Math.max(1, first.rate / s.rate);
    channels = Math.max(channels, s.channels);
  }
  return { channels, rate: first.rate, frames };
}

const MP3_RATES = [[11025, 12000, 8000], null, [22050, 24000, 16000], [44100, 48000, 32000]];
// kbit/s by version (MPEG-1, else) and layer (I, II, III).
const MP3_BITRATES = {
  1: [[0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448],
      [0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384],
      [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320]],
  2: [[0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256],
      [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160],
      [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160]],
};

// The frame of an MPEG audio header at `at`: { bytes, samples, channels, rate }, or null.
function mp3Frame(b, at) {
  if (at + 4 > b.length || b[at] !== 0xff || (b[at + 1] & 0xe0) !== 0xe0) return null;
  const version = (b[at + 1] >> 3) & 3, layer = 4 - ((b[at + 1] >> 1) & 3);
  const bitrateIndex = b[at + 2] >> 4, rateIndex = (b[at + 2] >> 2) & 3, padding = (b[at + 2] >> 1) & 1;
  if (version === 1 || layer === 4 || bitrateIndex === 0 || bitrateIndex === 15 || rateIndex === 3) return null;
  const rate = MP3_RATES[version][rateIndex];
  const kbps = MP3_BITRATES[version === 3 ? 1 : 2][layer - 1][bitrateIndex];
  const channels = (b[at + 3] >> 6) === 3 ? 1 : 2;
  if (layer === 1) return { bytes: (Math.floor(12000 * kbps / rate) + padding) * 4, samples: 384, channels, rate };
  const samples = layer === 3 && version !== 3 ? 576 : 1152;
  return { bytes: Math.floor(samples / 8 * 1000 * kbps / rate) + padding, samples, channels, rate };
}

// { channels, rate, frames } of an MP3: its frames walked one by one, past an ID3 tag; bytes
// that are no frame are skipped to the next one, as a decoder resyncs.
function mp3Shape(b) {
  let at = 0;
  if (tag(b, 0, 'ID3') && b.length >= 10)
    at = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
  let frames = 0, channels = 0, rate = 0, found = 0;
  while (at + 4 <= b.length) {
    const f = mp3Frame(b, at);
    if (!f) {
      ++at;
      continue;
    }
    if (!found++) rate = f.rate;
    channels = Math.max(channels, f.channels);
    frames += f.samples * Math.max(1, rate / f.rate);
    at += f.bytes;
  }
  return found ? { channels, rate, frames } : null;
}

// What the sound's bytes are and hold: { kind, channels, rate, frames }, or null when they are
// no WAV, Ogg Vorbis or MP3 the page can measure.
export function soundShape(bytes) {
  const wav = wavShape(bytes);
  if (wav) return { kind: 'wav', ...wav };
  const ogg = oggShape(bytes);
  if (ogg) return { kind: 'ogg', ...ogg };
  if (tag(bytes, 0, 'RIFF') || tag(bytes, 0, 'OggS')) return null;
  const mp3 = mp3Shape(bytes);
  return mp3 ? { kind: 'mp3', ...mp3 } : null;
}

// The bytes the decoded sound takes at most, played at `playRate` frames a second.
export function decodedBytes(shape, playRate) {
  return shape.channels * Math.ceil(shape.frames * Math.max(1, playRate / shape.rate)) * 4;
}

// Why the sound is not to be decoded at all: { why, tooLarge }; or null when it may be.
export function soundRefusal(bytes, playRate, limit = MAX_SOUND_DECODE_BYTES) {
  const shape = soundShape(bytes);
  if (!shape) return { why: 'it is no WAV, Ogg Vorbis or MP3 file', tooLarge: false };
  if (decodedBytes(shape, playRate) > limit)
    return { why: `it decodes to more than ${Math.round(limit / 1048576)} MB`, tooLarge: true };
  return null;
}
