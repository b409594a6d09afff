// The game's album in the browser's own storage (localStorage): each photo a JPEG data URL
// under a key of its own, and an index of their numbers, newest first. A photo whose key is
// gone or damaged is left out; the others stay. Nothing leaves the device.

import { decodePicture } from './platform_host.js';

const INDEX = 'makeover-album';
const PHOTO = 'makeover-album-photo-';
const QUALITY = 0.86;

function readIndex(storage) {
  try {
    const v = JSON.parse(storage.getItem(INDEX));
    return Array.isArray(v) ? v.filter(n => Number.isInteger(n) && n > 0) : [];
  } catch (e) {
    return [];
  }
}

// The numbers of the photos there are, newest first.
export function albumNumbers(storage) {
  try {
    return readIndex(storage).filter(n => {
      const v = storage.getItem(PHOTO + n);
      return typeof v === 'string' && v.startsWith('data:image/');
    });
  } catch (e) {
    return [];
  }
}

// Keeps `dataUrl` as the newest photo; beyond `keepAtMost` the oldest go, and so do old ones
// while the storage is too full for the new one. False when it could not be kept.
export function albumKeepUrl(storage, dataUrl, keepAtMost) {
  try {
    const index = readIndex(storage);
    const numbers = albumNumbers(storage);
    const n = (index.length ? Math.max(...index) : 0) + 1;
    // keys the index no longer holds (damaged ones) go first
    for (const old of index) if (!numbers.includes(old)) storage.removeItem(PHOTO + old);
    const kept = [n, ...numbers];
    while (kept.length > Math.max(1, keepAtMost)) storage.removeItem(PHOTO + kept.pop());
    for (;;) {
      try {
        storage.setItem(PHOTO + n, dataUrl);
        break;
      } catch (e) {
        if (kept.length <= 1) return false;
        storage.removeItem(PHOTO + kept.pop());
      }
    }
    storage.setItem(INDEX, JSON.stringify(kept));
    return true;
  } catch (e) {
    return false;
  }
}

export function albumPhotoUrl(storage, index) {
  const numbers = albumNumbers(storage);
  if (index < 0 || index >= numbers.length) return null;
  try {
    return storage.getItem(PHOTO + numbers[index]);
  } catch (e) {
    return null;
  }
}

// The page's album: paints the commands into a canvas of the photo's size and keeps it.
export function albumKeep(painter, f64, at, count, u8, width, height, keepAtMost) {
  try {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const ctx = canvas.getContext('2d');
    if (canvas.width !== width || canvas.height !== height || !ctx) return false;
    // JPEG has no transparency: the photo lies on white
    ctx.fillStyle = '#FFFFFF';
    ctx.fillRect(0, 0, width, height);
    painter.drawInto(canvas, f64, at, at + count, u8);
    const url = canvas.toDataURL('image/jpeg', QUALITY);
    canvas.width = canvas.height = 0;  // its pixels are in the URL now
    return albumKeepUrl(window.localStorage, url, keepAtMost);
  } catch (e) {
    console.error('makeover: the album could not keep the photo:', e);
    return false;
  }
}

export function albumCount() {
  try {
    return albumNumbers(window.localStorage).length;
  } catch (e) {
    return 0;
  }
}

// Hands photo `index` to the module as straight RGBA through `deliver(w, h, rgba)`, or
// deliver(0, 0, null) when it is gone or cannot be decoded.
export async function albumPicture(index, deliver) {
  let picture = null;
  try {
    const url = albumPhotoUrl(window.localStorage, index);
    if (url) picture = await decodePicture(Uint8Array.from(atob(url.slice(url.indexOf(',') + 1)), c => c.charCodeAt(0)));
  } catch (e) {
    picture = null;
  }
  if (picture) deliver(picture.w, picture.h, picture.rgba);
  else deliver(0, 0, null);
}
