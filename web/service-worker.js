// The page's offline copy. On install it keeps the page, the game's code, its packed content and
// its icons in a cache named after this build, so that the game starts from the home screen with
// no network; the page's requests are answered from that cache first. A new build (another
// version below, stamped by the build) installs beside the old one, takes over at once and removes
// the old cache; the game already running keeps its files, and the next start has the new ones.
const VERSION = '@SKYCLIMB_BUILD_VERSION@';
const CACHE = 'skyclimb-' + VERSION;
const FILES = ['./', 'skyclimb.html', 'skyclimb.js', 'skyclimb.wasm', 'skyclimb.data', 'manifest.webmanifest',
               'icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png', 'icons/apple-touch-icon.png'];

self.addEventListener('install', function (event) {
  // "no-cache" asks the server whether what the page has just downloaded is still current, so the
  // files come down once, not twice.
  event.waitUntil(caches.open(CACHE)
    .then(function (cache) { return cache.addAll(FILES.map(function (f) { return new Request(f, {cache: 'no-cache'}); })); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
    .then(function (keys) {
      return Promise.all(keys.filter(function (k) { return k.indexOf('skyclimb-') === 0 && k !== CACHE; })
                             .map(function (k) { return caches.delete(k); }));
    })
    .then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry options (?stats): the cached page is the same page.
  event.respondWith(caches.open(CACHE)
    .then(function (cache) { return cache.match(request, {ignoreSearch: true}); })
    .then(function (hit) { return hit || fetch(request); }));
});
