// The limits of the promotional picture, the same as the desktop's: the transfer ends after a
// timeout or past a byte cap while it streams, and the picture's size is read from its header
// before anything decodes it, so neither a slow server, a huge body nor a small file that asks
// for a huge picture can hold the page. Kept apart from the page so its rules can be tried under
// Node.

export const MAX_PICTURE_BYTES = 2 * 1024 * 1024;
export const MAX_PICTURE_SIDE = 2048;
export const FETCH_TIMEOUT_MS = 10000;
// A progressive JPEG has a few scans, ten or so; thousands of them make a decoder work for minutes.
export const MAX_JPEG_SCANS = 64;

const be16 = (b, at) => (b[at] << 8) | b[at + 1];
const be32 = (b, at) => ((b[at] << 24) >>> 0) + (b[at + 1] << 16) + (b[at + 2] << 8) + b[at + 3];

function isPng(b) {
  return b.length >= 24 && b[0] === 0x89 && b[1] === 0x50 && b[2] === 0x4e && b[3] === 0x47 &&
         b[4] === 0x0d && b[5] === 0x0a && b[6] === 0x1a && b[7] === 0x0a &&
         b[12] === 0x49 && b[13] === 0x48 && b[14] === 0x44 && b[15] === 0x52;  // IHDR first
}

// The frame size and the number of scans of a JPEG, walking its markers; null when damaged.
function jpegHeader(b) {
  if (b.length < 4 || b[0] !== 0xff || b[1] !== 0xd8) return null;
  let at = 2, width = 0, height = 0, scans = 0;
  while (at + 4 <= b.length) {
    if (b[at] !== 0xff) return null;
    const marker = b[at + 1];
    if (marker === 0xff) { ++at; continue; }  // fill bytes
    if (marker === 0xd9) break;  // end of image
    if (marker === 0x01 || (marker >= 0xd0 && marker <= 0xd7)) { at += 2; continue; }
    const length = be16(b, at + 2);
    if (length < 2 || at + 2 + length > b.length) return null;
    const sof = marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc;
    if (sof) {
      if (length < 7) return null;
      height = be16(b, at + 5);
      width = be16(b, at + 7);
    }
    at += 2 + length;
    if (marker === 0xda) {
      ++scans;
      // The entropy-coded data runs to the next marker that is not a stuffed 0xFF00 or a restart.
      while (at + 1 < b.length && !(b[at] === 0xff && b[at + 1] !== 0x00 && !(b[at + 1] >= 0xd0 && b[at + 1] <= 0xd7))) ++at;
    }
  }
  return width > 0 && height > 0 ? { width, height, scans } : null;
}

// What the picture's header says: { kind, width, height, scans }, or null when the bytes are no
// PNG or JPEG the game takes.
export function pictureHeader(bytes) {
  if (isPng(bytes)) return { kind: 'png', width: be32(bytes, 16), height: be32(bytes, 20), scans: 1 };
  const jpeg = jpegHeader(bytes);
  return jpeg ? { kind: 'jpeg', ...jpeg } : null;
}

// Whether a picture with that header may be decoded at all.
export function acceptableHeader(h) {
  return h !== null && h.width > 0 && h.height > 0 && h.width <= MAX_PICTURE_SIDE && h.height <= MAX_PICTURE_SIDE &&
         h.scans <= MAX_JPEG_SCANS;
}

// Reads a body stream up to `cap` bytes; null (and the stream cancelled) past the cap.
export async function readCapped(stream, cap) {
  const reader = stream.getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > cap) {
      reader.cancel().catch(() => {});
      return null;
    }
    parts.push(value);
  }
  const out = new Uint8Array(size);
  let at = 0;
  for (const p of parts) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}

// The body of a picture address within the limits, or null: a timeout for the whole transfer,
// a declared length over the cap refused before the body, the cap kept while streaming.
export async function fetchCapped(url, { fetchImpl = fetch, timeoutMs = FETCH_TIMEOUT_MS, cap = MAX_PICTURE_BYTES } = {}) {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), timeoutMs);
  try {
    const response = await fetchImpl(url, { mode: 'cors', credentials: 'omit', signal: abort.signal, redirect: 'follow' });
    if (!response.ok || !response.body) return null;
    const declared = Number(response.headers.get('content-length'));
    if (Number.isFinite(declared) && declared > cap) {
      abort.abort();
      return null;
    }
    return await readCapped(response.body, cap);
  } catch (e) {
    return null;  // refused, aborted by the timeout, or the network failed
  } finally {
    clearTimeout(timer);
    abort.abort();  // whatever is still streaming stops
  }
}
