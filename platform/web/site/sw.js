// The service worker: keeps every file of the game in a cache so it plays offline. The build
// writes the list of files, each with the SHA-256 of its bytes, and a version made from their
// contents; a new version fills a new cache and drops the old one.
//
// Installing takes each file from the browser's own cache when the page has just fetched it (so
// nothing is downloaded twice), checked against its hash, else from the network; a file that
// cannot be had is taken from the previous version's cache when it is the same, else left for the
// fetch handler to cache when the page asks for it. One file missing never costs the others.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'makeover-' + VERSION;

async function sha256(response) {
  const bytes = await response.clone().arrayBuffer();
  return [...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))].map(b => b.toString(16).padStart(2, '0')).join('');
}

// The response for `path` whose bytes have the hash the build listed, or null.
async function verified(path, hash) {
  for (const mode of ['force-cache', 'reload']) {
    try {
      const response = await fetch(path, { cache: mode });
      if (response.ok && await sha256(response) === hash) return response;
    } catch (e) {
      // the network is away; try the next way
    }
  }
  const kept = await caches.match(path, { ignoreSearch: true });
  return kept && await sha256(kept) === hash ? kept : null;
}

async function install() {
  const cache = await caches.open(CACHE);
  await Promise.all(Object.entries(FILES).map(async ([path, hash]) => {
    if (await cache.match(path)) return;
    const response = await verified(path, hash);
    if (response) await cache.put(path, response);
  }));
}

self.addEventListener('install', event => {
  event.waitUntil(install().then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k.startsWith('makeover-') && k !== CACHE).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The game's own files come from the cache first; one missing there (or one the list leaves to the
// browser's need, as the icons and the MP3 sounds) is fetched and kept.
self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async cache => {
    const path = url.pathname.slice(new URL(self.registration.scope).pathname.length).replace(/^(index\.html)?$/, './');
    const hit = await cache.match(path in FILES ? path : request, { ignoreSearch: true });
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok) cache.put(path in FILES ? path : request, response.clone()).catch(() => {});
    return response;
  }));
});
