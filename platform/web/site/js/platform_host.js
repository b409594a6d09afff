// The page's side of the game's services that are not drawing or sound: the local stores in
// localStorage, links, the idle mode through the Screen Wake Lock, the promotional picture,
// and leaving the game.

import { acceptableHeader, fetchCapped, pictureHeader } from './picture_limits.js';
import { MAX_STORE_CHARS, mergedStoreText } from './store_text.js';

const STORE_PREFIX = 'makeover:';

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

// Fetches a remote picture within the limits of js/picture_limits.js and hands its straight
// RGBA pixels to the module, or nothing when the address gives no small PNG or JPEG: a failure
// shows nothing. The size and the scans are read from the picture's header before any decoder
// sees the bytes, and the decoded picture must be the size its header said.
export async function fetchPicture(module, id, url) {
  let picture = null;
  try {
    picture = await decodePicture(await fetchCapped(url));
  } catch (e) {
    picture = null;
  }
  if (picture) handPicture(module, id, picture.w, picture.h, picture.rgba);
  else handPicture(module, id, 0, 0, null);
}

// The straight RGBA pixels of a small PNG or JPEG, { w, h, rgba }, or null: the size and the
// scans are read from its header before any decoder sees the bytes, and the decoded picture
// must be the size its header said.
export async function decodePicture(bytes) {
  const header = bytes && pictureHeader(bytes);
  if (!header || !acceptableHeader(header)) return null;
  const type = header.kind === 'png' ? 'image/png' : 'image/jpeg';
  const bitmap = await createImageBitmap(new Blob([bytes], { type }), { premultiplyAlpha: 'none' });
  let picture = null;
  if (bitmap.width === header.width && bitmap.height === header.height) {
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const ctx = canvas.getContext('2d', { willReadFrequently: true });
    ctx.drawImage(bitmap, 0, 0);
    picture = { w: bitmap.width, h: bitmap.height, rgba: ctx.getImageData(0, 0, bitmap.width, bitmap.height).data };
  }
  bitmap.close();
  return picture;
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
