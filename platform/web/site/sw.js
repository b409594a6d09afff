// The service worker: keeps every file of the game in a cache so it plays offline. The build
// writes the list of files and a version made from their contents; a new version fetches the
// files again and drops the old cache.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'makeover-' + VERSION;

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k.startsWith('makeover-') && k !== CACHE).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The game's own files come from the cache first; anything else goes to the network.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(cache =>
    cache.match(request, { ignoreSearch: true }).then(hit => hit || fetch(request))));
});
