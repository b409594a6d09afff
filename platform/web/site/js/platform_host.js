// The page's side of the game's services that are not drawing or sound: the local stores in
// localStorage, links, the idle mode through the Screen Wake Lock, the promotional picture,
// and leaving the game.

import { MAX_STORE_CHARS, mergedStoreText } from './store_text.js';

const STORE_PREFIX = 'makeover:';
const MAX_PICTURE_SIDE = 2048;

// One store is one key; its value is the JSON object of the store's fields. A flush hands over
// only the fields that changed and merges them into what the key holds at that moment, so a
// second tab's unlock is never written over by a tab that read the store earlier.
export function storeLoad(name) {
  try {
    const text = window.localStorage.getItem(STORE_PREFIX + name);
    return text !== null && text.length <= MAX_STORE_CHARS ? text : null;
  } catch (e) {
    return null;  // storage refused (private mode, a policy): the store reads as empty
  }
}

export function storeSave(name, changes) {
  try {
    const next = mergedStoreText(window.localStorage.getItem(STORE_PREFIX + name), changes);
    if (next !== null) window.localStorage.setItem(STORE_PREFIX + name, next);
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
  let rgba = null, w = 0, h = 0;
  try {
    const response = await fetch(url, { mode: 'cors', credentials: 'omit' });
    if (response.ok) {
      const bytes = new Uint8Array(await response.arrayBuffer());
      if (isPngOrJpeg(response.headers.get('content-type'), bytes)) {
        const bitmap = await createImageBitmap(new Blob([bytes]), { premultiplyAlpha: 'none' });
        if (bitmap.width > 0 && bitmap.height > 0 && bitmap.width <= MAX_PICTURE_SIDE && bitmap.height <= MAX_PICTURE_SIDE) {
          const canvas = document.createElement('canvas');
          canvas.width = w = bitmap.width;
          canvas.height = h = bitmap.height;
          const ctx = canvas.getContext('2d', { willReadFrequently: true });
          ctx.drawImage(bitmap, 0, 0);
          rgba = ctx.getImageData(0, 0, w, h).data;
        }
        bitmap.close();
      }
    }
  } catch (e) {
    rgba = null;
  }
  if (!rgba) {
    module._mk_remote_picture(id, 0, 0, 0);
    return;
  }
  const ptr = module._malloc(rgba.length);
  module.HEAPU8.set(rgba, ptr);
  module._mk_remote_picture(id, w, h, ptr);
  module._free(ptr);
}
