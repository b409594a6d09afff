// The page's side of the game's services that are not drawing or sound: the local stores in
// localStorage, links, the idle mode through the Screen Wake Lock, the promotional picture,
// and leaving the game.

const STORE_PREFIX = 'makeover:';
const MAX_PICTURE_SIDE = 2048;

// One store is one key; its value is the JSON object of the store's fields, written on flush.
export function storeLoad(name) {
  try {
    return window.localStorage.getItem(STORE_PREFIX + name);
  } catch (e) {
    return null;  // storage refused (private mode, a policy): the store reads as empty
  }
}

export function storeSave(name, json) {
  try {
    window.localStorage.setItem(STORE_PREFIX + name, json);
    return true;
  } catch (e) {
    return false;
  }
}

// The module has checked it is an http or https address.
export function openLink(url) {
  window.open(url, '_blank', 'noopener');
  return true;
}

// Keeps the screen on while the game wants it awake, where the browser has the Wake Lock API.
// The browser lets go of the lock when the page is hidden; it is asked for again on return.
export class WakeLock {
  constructor() {
    this.wanted = false;
    this.lock = null;
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible' && this.wanted) this.acquire();
    });
  }

  set(awake) {
    this.wanted = awake;
    if (awake) this.acquire();
    else this.release();
  }

  acquire() {
    if (this.lock || !('wakeLock' in navigator) || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').then(lock => {
      if (!this.wanted) {
        lock.release();
        return;
      }
      this.lock = lock;
      lock.addEventListener('release', () => { if (this.lock === lock) this.lock = null; });
    }).catch(() => {});
  }

  release() {
    const lock = this.lock;
    this.lock = null;
    if (lock) lock.release().catch(() => {});
  }

  held() { return this.lock !== null; }
}

function isPngOrJpeg(type, bytes) {
  const t = (type || '').split(';')[0].trim().toLowerCase();
  if (t === 'image/png' || t === 'image/jpeg') return true;
  const png = bytes.length > 8 && bytes[0] === 0x89 && bytes[1] === 0x50 && bytes[2] === 0x4e && bytes[3] === 0x47;
  const jpeg = bytes.length > 3 && bytes[0] === 0xff && bytes[1] === 0xd8 && bytes[2] === 0xff;
  return png || jpeg;
}

// Fetches a remote picture and hands its straight RGBA pixels to the module, or nothing when
// the address gives no PNG or JPEG: a failure shows nothing.
export async function fetchPicture(module, id, url) {
  let picture = null;
  try {
    const response = await fetch(url, { mode: 'cors', credentials: 'omit' });
    if (response.ok) {
      const bytes = new Uint8Array(await response.arrayBuffer());
      if (isPngOrJpeg(response.headers.get('content-type'), bytes)) picture = await decodePicture(bytes);
    }
  } catch (e) {
    picture = null;
  }
  if (picture) handPicture(module, id, picture.w, picture.h, picture.rgba);
  else handPicture(module, id, 0, 0, null);
}

// The straight RGBA pixels of a PNG or JPEG, { w, h, rgba }, or null when it does not decode
// or is larger than the module takes.
export async function decodePicture(bytes) {
  try {
    const bitmap = await createImageBitmap(new Blob([bytes]), { premultiplyAlpha: 'none' });
    let picture = null;
    if (bitmap.width > 0 && bitmap.height > 0 && bitmap.width <= MAX_PICTURE_SIDE && bitmap.height <= MAX_PICTURE_SIDE) {
      const canvas = document.createElement('canvas');
      canvas.width = bitmap.width;
      canvas.height = bitmap.height;
      const ctx = canvas.getContext('2d', { willReadFrequently: true });
      ctx.drawImage(bitmap, 0, 0);
      picture = { w: bitmap.width, h: bitmap.height, rgba: ctx.getImageData(0, 0, bitmap.width, bitmap.height).data };
    }
    bitmap.close();
    return picture;
  } catch (e) {
    return null;
  }
}

// Hands the module the answer to its picture request `id`: straight RGBA of w x h, or nothing.
export function handPicture(module, id, w, h, rgba) {
  if (!rgba) {
    module._mk_remote_picture(id, 0, 0, 0);
    return;
  }
  const ptr = module._malloc(rgba.length);
  module.HEAPU8.set(rgba, ptr);
  module._mk_remote_picture(id, w, h, ptr);
  module._free(ptr);
}
